// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worldclock/WorldClockStore.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class SetUserClockDialog;
}

// The Set User Clock dialog: four lists of the city catalogue, one per world clock. Each list
// opens on the entry of the clock shown for it, scrolled into view, or with nothing selected
// when that clock is no entry of the list. Save offers the cities picked, Defaults the four
// built-in clocks; Cancel and the close button offer nothing. The dialog stores nothing
// itself and does not block other windows.
class SetUserClockDialog : public QDialog
{
    Q_OBJECT

public:
    // `shown`: the world clocks the main window shows now, clock 1 first.
    explicit SetUserClockDialog(const WorldClocks &shown, QWidget *parent = nullptr);
    ~SetUserClockDialog() override;

    // The city selected in each list now; none for a list without a selection or still on
    // the entry it opened on, so that clock stays as it is.
    ChosenClocks selection() const;

signals:
    // Save or Defaults was pressed. The dialog stays open with the user's choices; the
    // receiver stores the clocks and closes it with accept() once they are stored.
    void clocksChosen(const ChosenClocks &clocks);

private:
    void fillLists(const WorldClocks &shown);
    void fitList(int clock);
    QListWidget *listFor(int clock) const;

    std::unique_ptr<Ui::SetUserClockDialog> ui;
    std::array<int, WorldClockCount> m_openedRows{}; // the row each list opened on; -1: none
};
