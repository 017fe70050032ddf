// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worldclock/WorldClockStore.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class SetUserClockDialog;
}

// The Set User Clock dialog: four lists of the city catalogue, one per world clock. Save
// offers the selected cities, Defaults the four built-in clocks; Cancel and the close button
// offer nothing. Each opening starts from the same preselected entries, whatever is stored.
// The dialog stores nothing itself and does not block other windows.
class SetUserClockDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SetUserClockDialog(QWidget *parent = nullptr);
    ~SetUserClockDialog() override;

    // The city selected in each list now; none for a list without a selection.
    ChosenClocks selection() const;

signals:
    // Save or Defaults was pressed. The dialog stays open with the user's choices; the
    // receiver stores the clocks and closes it with accept() once they are stored.
    void clocksChosen(const ChosenClocks &clocks);

private:
    void fillLists();
    QListWidget *listFor(int clock) const;

    std::unique_ptr<Ui::SetUserClockDialog> ui;
};
