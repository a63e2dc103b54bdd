// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBackgroundDialog.h"

#include "dialogs/DialogTemplates.h"
#include "framework/GamePalette.h"

#include <QBrush>
#include <QPainter>

// Builds a dialog's controls from a template and fills its background with a borrowed brush, read
// afresh at each paint.
CBackgroundDialog::CBackgroundDialog(int templateId, const QBrush* background, QWidget* parent)
    : QDialog(parent), Background(background)
{
    KeepGamePalette(*this);
    CreateDialogControls(*this, templateId);
}

void CBackgroundDialog::paintEvent(QPaintEvent* event)
{
    // The null test must come first, as style() reads through the pointer.
    if (!Background || Background->style() == Qt::NoBrush) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setBrushOrigin(0, 0);
    painter.fillRect(rect(), *Background);
}
