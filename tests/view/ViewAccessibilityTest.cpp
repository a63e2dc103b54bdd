// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CZuvaltrinView.h"

#include "game/EBoardKey.h"
#include "game/CellCodes.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the game view back through Qt's accessibility interfaces, as a screen reader would, and
// compares names, descriptions and states with expected texts. The fixture shows and focuses the
// view and fills three cells of column 5, which the tests reach by keys or by child index.
// TurnNewsTest adds the news of a move: on a Qt with announcement events a global handler stores
// them in the running fixture's list, on an older one the news is looked for in the focused cell's
// name. Its checks empty that list, so they judge the news since the check before.
class ViewAccessibilityTest : public testing::Test, protected ViewHarness
{
protected:
    ViewAccessibilityTest()
    {
        options.ShowNextStep = 1;
        view.show();
        view.activateWindow();
        // A widget has the keyboard focus only in the active window, hence show, activate, wait,
        // then focus. ASSERT_ macros return from the function and cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        // Row 3, column 5 is board point (2, 4).
        document.Board[GridIndex(3, 5)] = 0;
        document.Board[GridIndex(4, 5)] = 5;
        document.Board[GridIndex(5, 5)] = CELL_PREVIEW;
        // The third number is the colour: 6 reads as turquoise in the expected texts, as 0 on the
        // board reads as red and 5 as violet.
        document.Next[0] = {5, 5, 6};
    }

    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(&view); }
    QString FocusedCell()
    {
        QAccessibleInterface* cell = Board()->focusChild();
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("no focused cell");
    }
};

} // namespace

TEST_F(ViewAccessibilityTest, TheFocusedCellIsToldInTheInterfaceLanguage)
{
    struct Row
    {
        std::string name;
        int language;
        std::string keys; // U up, P press
        const char* board;
        const char* cell;
    };
    // After HideCursor the first key only shows the cursor on the centre, row 5, column 5. So "U"
    // stays on row 5, "UUP" presses on row 4, "UUU" ends on row 3 and "UUUU" on row 2.
    const std::vector<Row> rows = {
        {"English, a ball", 1, "UUU", "Board", "row 3, column 5: red ball"},
        {"Russian, a ball", 0, "UUU", "Игровое поле", "строка 3, столбец 5: красный шар"},
        {"German, a ball", 2, "UUU", "Spielfeld", "Zeile 3, Spalte 5: roter Ball"},
        {"a selected ball", 1, "UUP", "Board", "row 4, column 5: violet ball, selected"},
        {"a coming ball", 1, "U", "Board", "row 5, column 5: free, a turquoise ball is coming"},
        {"a free cell", 2, "UUUU", "Spielfeld", "Zeile 2, Spalte 5: frei"},
        {"an unknown language reads English", 7, "UUUU", "Board", "row 2, column 5: free"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        options.Language = row.language;
        // The row that ends in a press leaves a ball selected, which must not carry over into the
        // next row.
        document.Selected = 0;
        rules.OnInitialUpdate();
        rules.HideCursor();
        for (const char key : row.keys)
            rules.OnKeyDown(key == 'U' ? EBoardKey::Up : EBoardKey::Press);
        ASSERT_NE(Board(), nullptr);
        EXPECT_EQ(Board()->text(QAccessible::Name), QString::fromUtf8(row.board));
        EXPECT_EQ(FocusedCell(), QString::fromUtf8(row.cell));
        EXPECT_EQ(Board()->text(QAccessible::Description), QString::fromUtf8(row.cell));
        ASSERT_NE(Board()->focusChild(), nullptr);
        EXPECT_TRUE(Board()->focusChild()->state().focused);
        EXPECT_EQ(Board()->focusChild()->role(), QAccessible::Cell);
    }
}

TEST_F(ViewAccessibilityTest, CellsAreChildrenOfTheBoardAtTheirPlace)
{
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    // The two displays, then 81 cells.
    ASSERT_EQ(board->childCount(), 2 + 81);
    // Cells follow row by row, counted from 0: child 2 + 18 + 4 = 24 is spoken as row 3, column 5.
    QAccessibleInterface* cell = board->child(2 + 2 * 9 + 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("row 3, column 5: red ball"));
    EXPECT_EQ(board->indexOfChild(cell), 2 + 2 * 9 + 4);
    EXPECT_EQ(cell->parent(), board);
    const QPoint middle = cell->rect().center();
    // rect() and childAt() both use screen coordinates, so the cell's middle is passed on without
    // mapping.
    EXPECT_EQ(board->childAt(middle.x(), middle.y()), cell);
    EXPECT_EQ(cell->rect().size(), QSize(50, 50));
}

TEST_F(ViewAccessibilityTest, DisplaysTellTheirNameAndCurrentText)
{
    struct Row
    {
        std::string name;
        int language;
        const char* score;
        const char* time;
    };
    const std::vector<Row> rows = {
        {"Russian", 0, "Счёт", "Время игры"},
        {"English", 1, "Score", "Play time"},
        {"German", 2, "Punkte", "Spielzeit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        options.Language = row.language;
        view.NameDisplays();
        view.ShowScore(42);
        document.StartTime = clock.Seconds - 65;
        view.ShowPlayTime();
        QAccessibleInterface* score =
            QAccessible::queryAccessibleInterface(const_cast<CDigitDisplay*>(&view.ScoreDisplay()));
        QAccessibleInterface* time =
            QAccessible::queryAccessibleInterface(const_cast<CDigitDisplay*>(&view.TimeDisplay()));
        EXPECT_EQ(score->text(QAccessible::Name), QString::fromUtf8(row.score));
        EXPECT_EQ(score->text(QAccessible::Description), QStringLiteral("42"));
        EXPECT_EQ(time->text(QAccessible::Name), QString::fromUtf8(row.time));
        EXPECT_EQ(time->text(QAccessible::Description), QStringLiteral("0:01:05"));
    }
}

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
struct Heard
{
    const QObject* from;
    QString message;
};
// Qt calls a plain function for each accessibility event; it writes to the
// list of the fixture that listens.
std::vector<Heard>* Listening = nullptr;

void Listen(QAccessibleEvent* event)
{
    // The type is checked before the cast, since only an Announcement event is a
    // QAccessibleAnnouncementEvent. Without a listener the event is dropped.
    if (Listening && event->type() == QAccessible::Announcement)
        Listening->push_back({event->object(), static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
}
#endif

// The news of the last move is an announcement of the view where the Qt in
// use has them, otherwise the keyboard's cell tells it until the next key;
// the events a screen reader gets are checked end to end.
class TurnNewsTest : public ViewAccessibilityTest
{
protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    TurnNewsTest() : before(QAccessible::installUpdateHandler(Listen))
    {
        Listening = &heard;
    }
    ~TurnNewsTest() override
    {
        // The old handler goes back and the pointer is cleared before `heard` is destroyed, so no
        // later event can write to a dead list.
        QAccessible::installUpdateHandler(before);
        Listening = nullptr;
    }
#endif

    void Keys(const std::string& keys)
    {
        for (const char key : keys)
            QTest::keyClick(&view, key == 'U' ? Qt::Key_Up : key == 'L' ? Qt::Key_Left : Qt::Key_Space);
    }
    // Counts from 0, while the spoken names count from 1: CellAt(4, 4) is child 2 + 36 + 4 = 42,
    // "row 5, column 5".
    QAccessibleInterface* CellAt(int row, int col)
    {
        return Board()->child(2 + row * 9 + col);
    }

    // Nothing told since the last call.
    void ExpectNoNews()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(heard.empty()) << heard.front().message.toStdString();
        heard.clear();
#endif
        // Where the cell's name also carries the news, a semicolon parts the two; without news
        // there must be none.
        EXPECT_FALSE(FocusedCell().contains(QLatin1Char(';'))) << FocusedCell().toStdString();
    }
    // `news` told once since the last call, the keyboard on `cell`.
    void ExpectNews(const char* news, const char* cell)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].from, &view);
        EXPECT_EQ(heard[0].message, QString::fromUtf8(news));
        heard.clear();
        EXPECT_EQ(FocusedCell(), QString::fromUtf8(cell));
#else
        EXPECT_EQ(FocusedCell(), QString::fromUtf8(news) + QStringLiteral("; ") + QString::fromUtf8(cell));
#endif
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    std::vector<Heard> heard;
    QAccessible::UpdateHandler before;
#endif
};

} // namespace

TEST_F(TurnNewsTest, ALineTellsTheRemovedBallsAndTheScoreUntilTheNextKey)
{
    struct Row
    {
        std::string name;
        int language;
        const char* selected;
        const char* news;
        const char* cell;
    };
    const std::vector<Row> rows = {
        {"English", 1, "row 5, column 5: red ball, selected", "5 balls removed, score 5", "row 1, column 5: free"},
        {"Russian", 0, "строка 5, столбец 5: красный шар, выбран", "Убрано шаров: 5, счёт 5",
         "строка 1, столбец 5: свободно"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        options.Language = row.language;
        // Four red balls in row 1 wait for a fifth at column 5. The pass before has removed its
        // line, so they are laid out again.
        for (int col = 1; col <= 4; ++col)
            document.Board[GridIndex(1, col)] = 0;
        document.Board[GridIndex(5, 5)] = 0;
        // The pass before ended with score 5, and each row expects 5 again.
        document.Score = 0;
        rules.OnInitialUpdate();
        rules.HideCursor();
        // The first key shows the cursor on the centre, the second selects.
        Keys("PP");
        EXPECT_EQ(FocusedCell(), QString::fromUtf8(row.selected));
        EXPECT_TRUE(CellAt(4, 4)->state().selected);
        ExpectNoNews();
        // Four times up leads from row 5 to row 1, and the press moves the ball there. ExpectNews
        // wants exactly one announcement, so the cursor's steps must make none.
        Keys("UUUUP");
        ExpectNews(row.news, row.cell);
        EXPECT_FALSE(CellAt(4, 4)->state().selected) << "the ball left";
        Keys("L");
        ExpectNoNews();
        EXPECT_FALSE(CellAt(0, 4)->text(QAccessible::Name).contains(QLatin1Char(';')));
    }
}

TEST_F(TurnNewsTest, AMoveThatCompletesNothingTellsTheArrivals)
{
    options.Language = 1;
    document.Board[GridIndex(5, 5)] = 0;
    const NextBall coming[] = {{1, 1, 6}, {1, 2, 2}, {9, 9, 3}};
    for (int slot = 0; slot < 3; ++slot) {
        document.Next[slot] = coming[slot];
        document.Board[GridIndex(coming[slot].Row, coming[slot].Col)] = CELL_PREVIEW;
    }
    rules.OnInitialUpdate();
    rules.HideCursor();
    // Shows the cursor, selects the ball and steps left to column 4; no ball has moved yet, so
    // there is no news.
    Keys("PPL");
    ExpectNoNews();
    Keys("P");
    ExpectNews("3 balls arrived", "row 5, column 4: red ball");
    EXPECT_EQ(CellAt(0, 0)->text(QAccessible::Name), QStringLiteral("row 1, column 1: turquoise ball"));
}
