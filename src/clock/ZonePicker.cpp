// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZonePicker.h"

#include "clock/ZoneList.h"
#include "platform/ProgramIcons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

namespace {

// Where each entry keeps its zone id, beside the tag in Qt::UserRole.
constexpr int ZoneIdRole = Qt::UserRole + 1;

} // namespace

ZonePicker::ZonePicker(const ClockState &state, QComboBox *combo, QLabel *line)
    : m_state(state), m_combo(combo), m_line(line)
{}

void ZonePicker::fillZoneList()
{
    const QIcon picture = programIcon(ProgramIcon::Zone);
    m_combo->clear();
    for (const ZoneEntry &zone : zoneList()) {
        m_combo->addItem(picture, QString::fromLatin1(zone.text), QString::fromLatin1(zone.tag));
        m_combo->setItemData(m_combo->count() - 1, QByteArray(zone.zone), ZoneIdRole);
    }
    // The zone names are longer than the box; let the open list show them whole.
    m_combo->view()->setMinimumWidth(m_combo->view()->sizeHintForColumn(0) + 24);
    m_combo->setCurrentIndex(0);
    showZoneLine();
}

void ZonePicker::showZoneLine()
{
    const int picked = m_combo->currentIndex();
    if (picked >= 0) {
        // A zone's tag ("-03:30") is a stored world clock without a city.
        const QString tag = m_combo->itemData(picked).toString();
        if (!tag.isEmpty()) {
            const WorldClock zone = parseWorldClock(tag);
            m_sign = zone.sign;
            m_offset = zone.offset.value_or(m_offset);
            m_zoneId = m_combo->itemData(picked, ZoneIdRole).toByteArray();
        }
    }
    if (const auto time = placeNow(m_state, m_zone, m_zoneId, m_sign, m_offset)) {
        const QString text = formatLocalLine(*time);
        if (m_line->text() != text)
            m_line->setText(text);
    }
}
