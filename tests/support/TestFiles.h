// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for tests that work on real files in a temporary folder.
QByteArray readWholeFile(const QString &path);
void writeWholeFile(const QString &path, const QByteArray &content);
