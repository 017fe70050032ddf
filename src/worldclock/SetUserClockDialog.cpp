// SPDX-License-Identifier: GPL-3.0-or-later
#include "worldclock/SetUserClockDialog.h"
#include "ui_SetUserClockDialog.h"

#include "platform/ProgramIcons.h"
#include "worldclock/CityCatalogue.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtMath>

namespace {

// How many entries each list shows at once: three and the top half of a fourth, which tells
// that the list scrolls.
constexpr qreal VisibleRows = 3.5;

} // namespace

SetUserClockDialog::SetUserClockDialog(const WorldClocks &shown, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::SetUserClockDialog>())
{
    ui->setupUi(this);

    connect(ui->saveButton, &QPushButton::clicked, this,
            [this] { emit clocksChosen(selection()); });
    connect(ui->defaultsButton, &QPushButton::clicked, this,
            [this] { emit clocksChosen(WorldClockStore::builtInChoice()); });
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    fillLists(shown);
    for (int clock = 1; clock <= WorldClockCount; ++clock)
        fitList(clock);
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

void SetUserClockDialog::fitList(int clock)
{
    // The list is as wide as its longest entry with the scroll bar beside it, and as high as
    // VisibleRows entries, in the font and at the scale it is shown in. The form leaves its
    // size hint aside (Ignored), so this is the size the dialog gives it, or more where the
    // group's title needs more.
    QListWidget *list = listFor(clock);
    list->ensurePolished();
    int widest = 0;
    int rowHeight = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QSize entry = list->sizeHintForIndex(list->model()->index(row, 0));
        widest = qMax(widest, entry.width());
        rowHeight = qMax(rowHeight, entry.height());
    }
    const int frame = 2 * list->frameWidth();
    list->setMinimumSize(widest + list->verticalScrollBar()->sizeHint().width() + frame,
                         qCeil(rowHeight * VisibleRows) + frame);

    // A screen reader names the list by its group's title, as a sighted user does.
    QString title = qobject_cast<const QGroupBox *>(list->parentWidget())->title();
    list->setAccessibleName(title.remove(QLatin1Char('&')));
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
