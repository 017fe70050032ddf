// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;

// Makes box exactly as high as the given number of lines of its font, frame and margins
// included, so that the window around it grows with the desktop's font.
void setHeightInLines(QPlainTextEdit *box, int lines);
