// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/SetUserClockDialog.h"
#include "ui_SetUserClockDialog.h"

#include "platform/ProgramIcons.h"
#include "worldclock/CityCatalogue.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The entry selected in each list when the dialog opens, as 1-based catalogue positions.
constexpr std::array<int, WorldClockCount> PreselectedPositions = {5, 10, 15, 20};

} // namespace

SetUserClockDialog::SetUserClockDialog(QWidget *parent)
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

    fillLists();
}

SetUserClockDialog::~SetUserClockDialog() = default;

QListWidget *SetUserClockDialog::listFor(int clock) const
{
    QListWidget *const lists[WorldClockCount] = {ui->cityList1, ui->cityList2, ui->cityList3,
                                                 ui->cityList4};
    return lists[clock - 1];
}

void SetUserClockDialog::fillLists()
{
    // The one small icon every entry shows.
    const QIcon cityIcon = programIcon(ProgramIcon::City);

    for (int clock = 1; clock <= WorldClockCount; ++clock) {
        QListWidget *list = listFor(clock);
        for (const CityEntry &city : cityList(clock)) {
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

ChosenClocks SetUserClockDialog::selection() const
{
    ChosenClocks selection;
    for (int clock = 1; clock <= WorldClockCount; ++clock) {
        const QList<QListWidgetItem *> selected = listFor(clock)->selectedItems();
        if (!selected.isEmpty())
            selection[clock - 1] = selected.first()->data(Qt::UserRole).toString();
    }
    return selection;
}
