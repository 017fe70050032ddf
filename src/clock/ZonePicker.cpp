// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZonePicker.h"

#include "clock/ZoneList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLabel>

ZonePicker::ZonePicker(const ClockState &state, QComboBox *combo, QLabel *line)
    : m_state(state), m_combo(combo), m_line(line)
{}

void ZonePicker::BuildZonePicker()
{
    const QIcon picture(QStringLiteral(":/icons/zone.svg"));
    m_combo->clear();
    for (const ZoneEntry &zone : ZoneList())
        m_combo->addItem(picture, QString::fromLatin1(zone.text), QString::fromLatin1(zone.tag));
    // The zone names are longer than the box; let the open list show them whole.
    m_combo->view()->setMinimumWidth(m_combo->view()->sizeHintForColumn(0) + 24);
    m_combo->setCurrentIndex(0);
    ShowZoneLine();
}

void ZonePicker::ShowZoneLine()
{
    const int picked = m_combo->currentIndex();
    if (picked >= 0) {
        const QString tag = m_combo->itemData(picked).toString();
        if (!tag.isEmpty()) {
            ZoneSign = tag.left(1);
            if (const auto offset = ReadClockOffset(QStringView(tag).mid(1)))
                ZoneOffset = *offset;
        }
    }
    if (const auto time = RemoteNow(m_state, ZoneSign, ZoneOffset)) {
        const QString text = FormatLocalLine(*time);
        if (m_line->text() != text)
            m_line->setText(text);
    }
}
