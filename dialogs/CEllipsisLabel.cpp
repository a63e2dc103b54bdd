// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CEllipsisLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Keeps the whole text and works out the shortened form afresh at each paint, so a change of width
// needs no extra handling. ShownText picks one of the two static cutters by the flag, and
// PathEllipsis hands over to EndEllipsis whenever cutting folders cannot help.
const QString kEllipsis = QStringLiteral("...");

int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text);
}

} // namespace

CEllipsisLabel::CEllipsisLabel(int format, bool pathEllipsis, QWidget* parent)
    : QWidget(parent), Format(format), ShortenAsPath(pathEllipsis)
{
}

void CEllipsisLabel::SetPathEllipsis(bool pathEllipsis)
{
    ShortenAsPath = pathEllipsis;
    update();
}

void CEllipsisLabel::SetWindowText(const QString& text)
{
    Text = text;
    update();
}

QFont CEllipsisLabel::TextFont() const
{
    // Measuring and drawing both take their font from here; with different fonts the cut would not
    // match the drawn width.
    return parentWidget() ? parentWidget()->font() : font();
}

QString CEllipsisLabel::ShownText() const
{
    const QFontMetrics metrics(TextFont());
    return ShortenAsPath ? PathEllipsis(Text, metrics, width()) : EndEllipsis(Text, metrics, width());
}

QString CEllipsisLabel::EndEllipsis(const QString& text, const QFontMetrics& metrics, int width)
{
    if (TextWidth(metrics, text) <= width)
        return text;
    qsizetype kept = text.size();
    // Drops one character at a time, counting the dots in the width. At zero the bare "..." is
    // returned even if it is wider than the label.
    while (kept > 0 && TextWidth(metrics, text.left(kept) + kEllipsis) > width)
        --kept;
    return text.left(kept) + kEllipsis;
}

QString CEllipsisLabel::PathEllipsis(const QString& text, const QFontMetrics& metrics, int width)
{
    // A missing separator gives -1, so the larger value is the last separator of either kind, or
    // -1 if there is none.
    const qsizetype separator = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    if (separator < 0 || TextWidth(metrics, text) <= width)
        return EndEllipsis(text, metrics, width);
    const QString folders = text.left(separator);
    // The separator stays with the file name: "C:\Data\a.txt" splits into "C:\Data" and "\a.txt",
    // and the first try is "C:\Dat...\a.txt".
    const QString fileName = text.mid(separator);
    // The folders give way first, from their end; a file name too long for
    // the label is cut at its own end after all.
    for (qsizetype kept = folders.size() - 1; kept >= 0; --kept) {
        const QString shown = folders.left(kept) + kEllipsis + fileName;
        if (TextWidth(metrics, shown) <= width)
            return shown;
    }
    // Reached when even "..." plus the file name is too wide, or at once when the text starts with
    // its only separator.
    return EndEllipsis(kEllipsis + fileName, metrics, width);
}

void CEllipsisLabel::paintEvent(QPaintEvent*)
{
    // Nothing behind the text: the label blends into whatever it lies on.
    QPainter painter(this);
    painter.setFont(TextFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Format | Qt::TextSingleLine, ShownText());
}
