// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QDialog>

class QBrush;

// The base of the dialogs that wear the skin: laid out from its template and
// painted with the brush it is given, tiled from its top-left corner. Labels,
// group boxes and check boxes draw no background of their own, so the
// pattern shows behind their text; edit boxes and lists keep their own
// colours. A null brush, or one without a pattern, gives a plain dialog.
class CBackgroundDialog : public QDialog
{
    Q_OBJECT

public:
    // `background` belongs to the skin and outlives the dialog.
    CBackgroundDialog(int templateId, const QBrush* background, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QBrush* Background;
};
