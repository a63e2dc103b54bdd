// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CFigurePaddingDelegate.h"

namespace {

// Replaces blanks from the front of the base class's display text until another character appears,
// so blanks further in stay as they are.
constexpr QChar kFigureSpace(0x2007);

} // namespace

QString CFigurePaddingDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    QString padded = QStyledItemDelegate::displayText(value, locale);
    for (QChar& character : padded) {
        if (character != QLatin1Char(' '))
            break;
        character = kFigureSpace;
    }
    return padded;
}
