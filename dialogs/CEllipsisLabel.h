// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QWidget>

class QFontMetrics;

// A one-line text on a transparent background that draws itself and, when it doesn't fit, shortens
// itself with "...": at the end, or, as a path, in the middle so that the
// file name stays whole. Ampersands are drawn as they are.
class CEllipsisLabel : public QWidget
{
    Q_OBJECT

public:
    // `format`: Qt alignment flags for the text within the label.
    CEllipsisLabel(int format, bool pathEllipsis, QWidget* parent = nullptr);

    void SetPathEllipsis(bool pathEllipsis);
    // Stores the whole text and redraws the label.
    void SetWindowText(const QString& text);
    QString WindowText() const { return Text; }
    // The text as drawn in the label's width.
    QString ShownText() const;

    // `text` cut to `width` pixels: everything after the last separator ("/"
    // or "\") is kept while it fits and the ellipsis takes the place of the
    // end of the folders. Text without a separator is cut at its end.
    static QString PathEllipsis(const QString& text, const QFontMetrics& metrics, int width);
    // `text` cut at its end to fit `width` pixels, "..." after what is kept.
    static QString EndEllipsis(const QString& text, const QFontMetrics& metrics, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The parent's font: the label writes like the page around it.
    QFont TextFont() const;

    int Format;
    bool ShortenAsPath;
    QString Text;
};
