// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user for a file to open, without blocking anything.
class FileChooser
{
public:
    enum class Kind
    {
        Sound,  // wave files first, then all files
        Program // programs (executable files) first, then all files
    };

    FileChooser() = default;
    FileChooser(const FileChooser &) = delete;
    FileChooser &operator=(const FileChooser &) = delete;
    virtual ~FileChooser() = default;

    // Opens a file dialog that belongs to parent (and goes with it) and returns at once.
    // chosen gets the full path of the file the user picks; it is not called on a cancel.
    virtual void chooseFile(QWidget *parent, Kind kind,
                            std::function<void(const QString &path)> chosen) = 0;
};

// QFileDialog, non-modal.
class QtFileChooser final : public FileChooser
{
public:
    void chooseFile(QWidget *parent, Kind kind,
                    std::function<void(const QString &path)> chosen) override;
};
