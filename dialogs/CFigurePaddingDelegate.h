// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStyledItemDelegate>

// Draws the blanks that pad a number ("%6i", "%3i:…") as figure spaces, so
// the numbers of a column line up in a font whose space is narrower than a
// digit; the texts themselves keep their plain blanks.
class CFigurePaddingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text with each leading blank as a figure space.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
