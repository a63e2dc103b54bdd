// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CBestPlayersDialog.h"

#include "controls/CSkinButton.h"
#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Builds the high-score dialog from prepared options and checks its row order, texts, column
// widths, captions, number alignment and OK button. Records and language are set in the options
// before the dialog is constructed. The model sorts the records by score and gives out their
// texts, and the list shows that model. Padding is handled in two steps: the model pads with plain
// blanks, and the column's delegate swaps them for digit-wide ones in the drawn text.
QString Cell(const CBestPlayersDialog& dialog, int row, int column)
{
    return dialog.Model().index(row, column).data().toString();
}

TEST(CBestPlayersDialogTest, FifteenRowsHighestScoreFirstEmptyOnesIncluded)
{
    CGameOptions options;
    // The records sit in slots 3, 9 and 11, out of score order, so rows 0 to 2 must come from
    // slots 11, 3 and 9.
    options.Records[3] = {QStringLiteral("Ann"), 120, QStringLiteral("05,March, 2001"), QStringLiteral("  0:05:07")};
    options.Records[9] = {QStringLiteral("Bo"), 7, QStringLiteral("06,March, 2001"), QStringLiteral("  1:00:00")};
    options.Records[11] = {QStringLiteral("Cy"), 1234567, QStringLiteral("07,March, 2001"),
                           QStringLiteral("100:00:00")};
    CBestPlayersDialog dialog(options, nullptr);
    ASSERT_EQ(dialog.Model().rowCount(), 15);
    ASSERT_EQ(dialog.Model().columnCount(), 4);

    // Scores are padded with blanks to six characters: 120 gets three and 7 gets five. The
    // seven-digit score is wider than that and is shown whole.
    const std::vector<std::array<QString, 4>> top = {
        {QStringLiteral("Cy"), QStringLiteral("1234567"), QStringLiteral("07,March, 2001"),
         QStringLiteral("100:00:00")},
        {QStringLiteral("Ann"), QStringLiteral("   120"), QStringLiteral("05,March, 2001"),
         QStringLiteral("  0:05:07")},
        {QStringLiteral("Bo"), QStringLiteral("     7"), QStringLiteral("06,March, 2001"), QStringLiteral("  1:00:00")},
    };
    for (int row = 0; row < 15; ++row) {
        SCOPED_TRACE(row);
        // The twelve untouched records follow, with the default name, a padded zero and an empty
        // date and time.
        const std::array<QString, 4> expected =
            row < 3 ? top[row]
                    : std::array<QString, 4>{QStringLiteral("* * * * * * * *"), QStringLiteral("     0"), {}, {}};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(Cell(dialog, row, column), expected[column]) << "column " << column;
    }
    // Slot gives the index in Records behind a row. The untouched records tie at score 0, so row 3
    // is the lowest free slot, 0.
    EXPECT_EQ(dialog.Model().Slot(0), 11);
    EXPECT_EQ(dialog.Model().Slot(3), 0) << "equal scores keep their slot order";
    EXPECT_EQ(dialog.List().model(), &dialog.Model());
}

TEST(CBestPlayersDialogTest, ColumnsTakeFifthsOfTheListsWidth)
{
    CGameOptions options;
    CBestPlayersDialog dialog(options, nullptr);
    const QTreeView& list = dialog.List();
    const int width = list.width();
    // The rectangle is in dialog units and is scaled by the base units of the dialog's font, so
    // the pixel size depends on that font.
    EXPECT_EQ(list.geometry(), MapDialogRect(QRect(7, 7, 322, 151), DialogBaseUnits(dialog.font())));
    // The division comes first, so the name column is exactly twice the others: a width of 483
    // gives 192 and three times 96, with 3 pixels left over. Multiplying first would give 193.
    EXPECT_EQ(list.columnWidth(0), (width / 5) * 2);
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(list.columnWidth(column), width / 5) << "column " << column;
    // The alignment also holds vertical flags, so the mask picks out the horizontal part.
    EXPECT_EQ(list.header()->defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(CBestPlayersDialogTest, LongestDateAndTimeFitTheirColumns)
{
    CGameOptions options;
    // September is the longest English month name, and the score fills six digits and the time its
    // three hour digits. The other records have score 0, so this one is in row 0.
    options.Records[0] = {QStringLiteral("* * * * * * * *"), 999999, QStringLiteral("30,September, 2026"),
                          QStringLiteral("999:59:59")};
    CBestPlayersDialog dialog(options, nullptr);
    const QTreeView& list = dialog.List();
    const QFontMetrics metrics(list.font());
    // Item views leave the style's focus frame margin plus one pixel on both sides of a text, so
    // this much of the column is not available to it.
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    for (int column = 0; column < 4; ++column)
        EXPECT_LE(metrics.horizontalAdvance(Cell(dialog, 0, column)) + margins, list.columnWidth(column))
            << "column " << column;
}

TEST(CBestPlayersDialogTest, CaptionAndHeadersByLanguage)
{
    struct Case
    {
        const char* name;
        int language;
        QString caption;
        QStringList headers;
    };
    // German shares the English headers, but its caption has a capital G.
    const std::vector<Case> cases = {
        {"Russian",
         Language::Russian,
         QStringLiteral("Лучшие результаты"),
         {QStringLiteral("Игрок"), QStringLiteral("Результат"), QStringLiteral("Дата"), QStringLiteral("Время игры")}},
        {"English",
         Language::English,
         QStringLiteral("Best gamers"),
         {QStringLiteral("Gamer"), QStringLiteral("Score"), QStringLiteral("Date"), QStringLiteral("Time of game")}},
        {"German",
         Language::German,
         QStringLiteral("Best Gamers"),
         {QStringLiteral("Gamer"), QStringLiteral("Score"), QStringLiteral("Date"), QStringLiteral("Time of game")}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CGameOptions options;
        options.Language = row.language;
        CBestPlayersDialog dialog(options, nullptr);
        EXPECT_EQ(dialog.windowTitle(), row.caption);
        // The header has a font of its own, so its texts are measured with that one and not with
        // the list's.
        const QFontMetrics metrics(dialog.List().header()->font());
        for (int column = 0; column < 4; ++column) {
            const QString header = dialog.Model().headerData(column, Qt::Horizontal).toString();
            EXPECT_EQ(header, row.headers[column]);
            EXPECT_LT(metrics.horizontalAdvance(header), dialog.List().columnWidth(column)) << "column " << column;
        }
    }
}

// The list's font has blanks narrower than its digits: the padding is drawn
// at a digit's width, so the numbers of a column end at one place.
TEST(CBestPlayersDialogTest, NumbersLineUpInTheirColumns)
{
    CGameOptions options;
    options.Records[0] = {QStringLiteral("Ann"), 120, {}, QStringLiteral("  0:05:07")};
    options.Records[1] = {QStringLiteral("Bo"), 7, {}, QStringLiteral(" 12:00:00")};
    options.Records[2] = {QStringLiteral("Cy"), 123456, {}, QStringLiteral("100:00:00")};
    CBestPlayersDialog dialog(options, nullptr);
    const QTreeView& list = dialog.List();
    const QFontMetrics metrics(list.font());
    // The test means something only if a blank is narrower than a digit; in a font where they are
    // equal, plain padding would line up too.
    ASSERT_LT(metrics.horizontalAdvance(QLatin1Char(' ')), metrics.horizontalAdvance(QLatin1Char('0')))
        << "a font where plain padding would be ragged";
    struct Case
    {
        const char* name;
        int row;
        int column;
        QString shown;
    };
    // Highest score first: Cy, Ann, Bo.
    const std::vector<Case> cases = {
        {"score 120", 1, CBestPlayersModel::Score, QStringLiteral("\u2007\u2007\u2007120")},
        {"score 7", 2, CBestPlayersModel::Score, QStringLiteral("\u2007\u2007\u2007\u2007\u20077")},
        {"score 123456", 0, CBestPlayersModel::Score, QStringLiteral("123456")},
        {"time under ten hours", 1, CBestPlayersModel::GameTime, QStringLiteral("\u2007\u20070:05:07")},
        {"time of twelve hours", 2, CBestPlayersModel::GameTime, QStringLiteral("\u200712:00:00")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString text = Cell(dialog, row.row, row.column);
        // The cast result is used at once, so the score and time columns both need a delegate
        // derived from QStyledItemDelegate.
        const QString shown =
            qobject_cast<QStyledItemDelegate*>(list.itemDelegateForColumn(row.column))->displayText(text, QLocale());
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(metrics.horizontalAdvance(shown),
                  metrics.horizontalAdvance(row.column == CBestPlayersModel::Score ? QStringLiteral("000000")
                                                                                   : QStringLiteral("000:00:00")));
    }
    // The swap happens in displayText alone, so code that reads the model still gets plain blanks.
    EXPECT_EQ(Cell(dialog, 1, CBestPlayersModel::Score), QStringLiteral("   120")) << "the texts keep their blanks";
}

TEST(CBestPlayersDialogTest, OkIsThePictureButtonInsideTheDialog)
{
    CGameOptions options;
    CBestPlayersDialog dialog(options, nullptr);
    auto* ok = qobject_cast<CSkinButton*>(GetDlgItem(dialog, ControlId::Ok));
    // Asserted, because the pointer is dereferenced below. It is null if the control is missing or
    // is not a CSkinButton.
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->size(), QSize(75, 30));
    EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
    EXPECT_FALSE(ok->geometry().intersects(dialog.List().geometry()));
    // click() runs the connected slots before it returns, so the result can be read without an
    // event loop.
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
