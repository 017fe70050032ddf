// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClockChoices.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace Ui {
class SetClock;
}

// The Set User Clock dialog: four lists of the city catalogue, one per world clock. Save
// stores the selected cities, Defaults the four built-in ones; Cancel and the close button
// store nothing. Each opening starts from the same preselected entries, whatever is stored.
class SetClock : public QDialog
{
public:
    explicit SetClock(QWidget *parent = nullptr);
    ~SetClock() override;

    // The key selected in each list now; none for a list without a selection.
    ClockSelection selection() const;

private:
    void Load();
    void Save();
    void Defaults();
    QListWidget *listView(int clock) const;

    std::unique_ptr<Ui::SetClock> ui;
};
