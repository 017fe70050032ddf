// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/TextBoxHeight.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>

void setHeightInLines(QPlainTextEdit *box, int lines)
{
    const qreal text =
        lines * box->fontMetrics().lineSpacing() + 2 * box->document()->documentMargin();
    box->setFixedHeight(int(std::ceil(text)) + 2 * box->frameWidth());
}
