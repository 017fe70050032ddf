// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/SetUserClockDialog.h"
#include "ui_SetUserClockDialog.h"

#include "platform/ProgramIcons.h"
#include "worldclock/CityCatalogue.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

SetUserClockDialog::SetUserClockDialog(const WorldClocks &shown, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::SetUserClockDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());

    connect(ui->saveButton, &QPushButton::clicked, this,
            [this] { emit clocksChosen(selection()); });
    connect(ui->defaultsButton, &QPushButton::clicked, this,
            [this] { emit clocksChosen(WorldClockStore::builtInChoice()); });
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    fillLists(shown);
}

SetUserClockDialog::~SetUserClockDialog() = default;

QListWidget *SetUserClockDialog::listFor(int clock) const
{
    QListWidget *const lists[WorldClockCount] = {ui->cityList1, ui->cityList2, ui->cityList3,
                                                 ui->cityList4};
    return lists[clock - 1];
}

void SetUserClockDialog::fillLists(const WorldClocks &shown)
{
    // The one small icon every entry shows.
    const QIcon cityIcon = programIcon(ProgramIcon::City);

    for (int clock = 1; clock <= WorldClockCount; ++clock) {
        QListWidget *list = listFor(clock);
        int &opened = m_openedRows[clock - 1];
        opened = -1;
        for (const CityEntry &city : cityList(clock)) {
            auto *item = new QListWidgetItem(cityIcon, city.text, list);
            item->setData(Qt::UserRole, city.key);
            if (opened < 0 && isSameWorldClock(shown[clock - 1].text, city.key))
                opened = list->count() - 1;
        }
        if (opened < 0)
            continue;

        // Made current too, so the arrow keys move on from it; a view made current while
        // hidden scrolls to that entry when it is shown.
        const QModelIndex index = list->model()->index(opened, 0);
        list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
    }
}

ChosenClocks SetUserClockDialog::selection() const
{
    ChosenClocks selection;
    for (int clock = 1; clock <= WorldClockCount; ++clock) {
        const QListWidget *list = listFor(clock);
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (!selected.isEmpty() && list->row(selected.first()) != m_openedRows[clock - 1])
            selection[clock - 1] = selected.first()->data(Qt::UserRole).toString();
    }
    return selection;
}
