// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CEllipsisLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Far wider than the 180 pixels of the label, so it has to be shortened in either mode.
const QString kLongPath = QStringLiteral("/home/player/Music/Collections/Nineteen-seventies/Synthesizers/popcorn.mid");

// The label sits on a page that is never shown; measuring and grabbing work without a window on
// screen. Page is declared first because Label needs it as parent and must be destroyed before it.
class EllipsisLabelTest : public testing::Test
{
protected:
    EllipsisLabelTest()
    {
        Page.resize(400, 100);
        Label.setGeometry(10, 10, 180, 13);
    }

    // Measures with the page's font, on the footing that the label draws with the same one.
    int Width(const QString& text) const { return QFontMetrics(Page.font()).horizontalAdvance(text); }

    QWidget Page;
    CEllipsisLabel Label{Qt::AlignLeft | Qt::AlignTop, false, &Page};
};

TEST_F(EllipsisLabelTest, ALongPathLosesTheEndOfItsFoldersAndKeepsTheFileName)
{
    Label.SetPathEllipsis(true);
    Label.SetWindowText(kLongPath);
    const QString shown = Label.ShownText();
    // Shortening affects only what is drawn; the full text stays readable from the label.
    EXPECT_EQ(Label.WindowText(), kLongPath);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".../popcorn.mid"))) << shown.toStdString();
    EXPECT_LE(Width(shown), Label.width());
    // As much of the folders as fits: one more letter would not.
    const QString longer = kLongPath.left(shown.indexOf(QStringLiteral("...")) + 1) + QStringLiteral(".../popcorn.mid");
    // The shown text is rebuilt with one more letter of the folders. If it were
    // "/home/pl.../popcorn.mid", the dots would start at 8, left(9) would give "/home/pla", and
    // that version must be too wide.
    EXPECT_GT(Width(longer), Label.width());
}

TEST_F(EllipsisLabelTest, TextsAreShortenedOnlyWhenTheyDoNotFit)
{
    // Where the cut falls depends on the font, so a row fixes only the start and the end of the
    // shown text. A text that fits has the same full string in both.
    struct ShortenCase
    {
        const char* name;
        bool path;
        QString text;
        const char* shownStart;
        const char* shownEnd;
    };
    const QString longName = QStringLiteral("/m/") + QString(60, QLatin1Char('x')) + QStringLiteral(".mid");
    // When even the file name is too wide, the folders shrink to dots and the name is cut at its
    // end as well, so the text begins and ends with "...".
    const std::vector<ShortenCase> cases = {
        {"a path that fits", true, QStringLiteral("c:\\popcorn.mid"), "c:\\popcorn.mid", "c:\\popcorn.mid"},
        {"backslashes separate too", true,
         QStringLiteral("c:\\Games\\Music\\Nineteen-seventies\\Synthesizers\\Old\\popcorn.mid"), "c:\\",
         "...\\popcorn.mid"},
        {"a file name too long for the label", true, longName, "...", "..."},
        {"the end is cut without path shortening", false, kLongPath, "/home/player/", "..."},
        {"ampersands are text", false, QStringLiteral("Rock & Roll.mid"), "Rock & Roll.mid", "Rock & Roll.mid"},
    };
    for (const ShortenCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The label is reused, so the mode of the row before has to be replaced along with the
        // text.
        Label.SetPathEllipsis(row.path);
        Label.SetWindowText(row.text);
        const QString shown = Label.ShownText();
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(row.shownStart))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(row.shownEnd))) << shown.toStdString();
        EXPECT_LE(Width(shown), Label.width());
    }
}

TEST_F(EllipsisLabelTest, DrawsTheShownTextOnThePagesColour)
{
    Label.SetPathEllipsis(true);
    Label.SetWindowText(kLongPath);
    const QImage drawn = Label.grab().toImage();
    // Made in the format of the grabbed picture, so that the comparison at the end is between like
    // images.
    QImage expected(Label.size(), drawn.format());
    expected.fill(Page.palette().color(QPalette::Window));
    {
        // The painter lives in its own block and has finished with the image before it is
        // compared.
        QPainter painter(&expected);
        painter.setFont(Page.font());
        painter.setPen(Page.palette().color(QPalette::WindowText));
        // Drawn from ShownText with the label's alignment, so the test covers font, colours and
        // position to the pixel, but leaves the shortening to the tests above.
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Label.ShownText());
    }
    EXPECT_EQ(drawn, expected);
}

} // namespace
