// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetClock.h"
#include "ui_SetClock.h"

#include "settings/Settings.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

SetClock::SetClock(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::SetClock>())
{
    ui->setupUi(this);
    setFixedSize(size());

    connect(ui->Save, &QPushButton::clicked, this, &SetClock::Save);
    connect(ui->Defaults, &QPushButton::clicked, this, &SetClock::Defaults);
    connect(ui->Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Load();
}

SetClock::~SetClock() = default;

QListWidget *SetClock::listView(int clock) const
{
    QListWidget *const lists[ClockCount] = {ui->ListView1, ui->ListView2, ui->ListView3,
                                            ui->ListView4};
    return lists[clock - 1];
}

void SetClock::Load()
{
    // ImageList1: the one small icon every entry shows.
    const QIcon cityIcon(QStringLiteral(":/icons/city.svg"));

    for (int clock = 1; clock <= ClockCount; ++clock) {
        QListWidget *list = listView(clock);
        for (const CityEntry &city : CityList(clock)) {
            auto *item = new QListWidgetItem(cityIcon, city.text, list);
            item->setData(Qt::UserRole, city.key);
        }

        // Select without scrolling: the list opens at its top. The entry is made current too,
        // so the arrow keys move on from it. A view made current while hidden scrolls to that
        // entry when shown if auto-scroll is on at that moment, so it is off for this call.
        const QModelIndex index = list->model()->index(PreselectedPositions[clock - 1] - 1, 0);
        list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        list->setAutoScroll(false);
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        list->setAutoScroll(true);
    }
}

ClockSelection SetClock::selection() const
{
    ClockSelection selection;
    for (int clock = 1; clock <= ClockCount; ++clock) {
        const QList<QListWidgetItem *> selected = listView(clock)->selectedItems();
        if (!selected.isEmpty())
            selection[clock - 1] = selected.first()->data(Qt::UserRole).toString();
    }
    return selection;
}

void SetClock::Save()
{
    StoreClockSettings(SettingsPath(), SaveSettings(selection()));
    accept();
}

void SetClock::Defaults()
{
    StoreClockSettings(SettingsPath(), DefaultSettings());
    accept();
}
