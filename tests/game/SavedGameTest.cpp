// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CArchive.h"
#include "framework/CSingleDocTemplate.h"
#include "framework/CMessageHandler.h"
#include "tests/game/GameTest.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

namespace {

// Saves games to bytes, compares them with a layout written out by hand, and opens whole, unusual
// and damaged files. Stored runs a document's Serialize into memory; the fixture's Write puts such
// bytes, in some tests changed at known offsets, into a temporary directory, from where a
// CSingleDocTemplate opens them. The fixture collects the messages, and captures before and after
// an attempt show whether the running game was touched. Saving is not a pure read: it moves the
// elapsed seconds into PlayTime and restarts StartTime, so the order of saves and captures
// matters.
constexpr int kScoreOffset = 25;
// The header is one length byte and 24 characters, so the score starts at 25 and the board 4 bytes
// later. The board is 121 cells of 4 bytes, wall ring included: 29 + 484 = 513.
constexpr int kBoardOffset = 29;
constexpr int kPlayTimeOffset = 513;
constexpr int kNextOffset = 517;
// Three coming balls of three 4-byte numbers take 36 bytes: 517 + 36 = 553.
constexpr int kFileSize = 553;

// The low byte comes first whatever the machine's own order, so 0x01020304 becomes 04 03 02 01.
QByteArray LittleEndian(uint32_t value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Replaces four bytes by four, so the length and the later offsets stay as they are. Negative
// values wrap in the cast: -1 is stored as four FF bytes.
void Put(QByteArray& bytes, int offset, int32_t value)
{
    bytes.replace(offset, 4, LittleEndian(static_cast<uint32_t>(value)));
}

// Rows and columns include the wall ring: 1 to 9 address the field, 0 and 10 the wall around it.
int CellOffset(int gridRow, int gridCol)
{
    return kBoardOffset + 4 * GridIndex(gridRow, gridCol);
}

// Field 0 row, 1 column, 2 colour.
int NextOffset(int slot, int field)
{
    // A slot is three 4-byte numbers long, so the column of slot 2 is at 517 + 24 + 4 = 545.
    return kNextOffset + 12 * slot + 4 * field;
}

// Changes doc as well, because Serialize banks the play time: afterwards PlayTime includes the
// seconds since StartTime, and StartTime is the current second.
QByteArray Stored(CZuvaltrinDoc& doc)
{
    QByteArray bytes;
    CArchive archive(&bytes);
    doc.Serialize(archive);
    return bytes;
}

class SavedGameTest : public GameTest
{
protected:
    // Opening for writing empties a file that is already there, so loops can reuse one name. The
    // QFile closes when it goes out of scope, before the caller opens the path. ASSERT_TRUE would
    // not compile here, as the function returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A saved game unlike the one the fixture plays.
    QByteArray OtherGame()
    {
        FakeClock clock;
        CZuvaltrinDoc other(clock);
        SetBoard(other, {"B . . . . . . . .", ". G . . . . . . .", ". . + . . . . . .", ". . . Y . . . . .",
                         ". . . . + . . . .", ". . . . . V . . .", ". . . . . . + . .", ". . . . . . . T .",
                         ". . . . . . . . N"});
        // The letters go to the reserved cells in reading order, so slot 2 becomes row 7, column 7
        // with Y, colour 3.
        SetComingColors(other, "GBY");
        other.Score = 77;
        other.PlayTime = 600;
        // With StartTime at the current second saving adds nothing, and the file holds exactly
        // 600.
        other.StartTime = clock.Seconds;
        return Stored(other);
    }

    // A game in progress: balls, a selected bouncing ball, the clock running.
    void StartPlaying()
    {
        StartNewGame();
        const Cell ball = CellsWhere(Doc, IsBall).front();
        SelectBall(ball.first, ball.second);
        // Unlike the 0 of a fresh game, these values show it when a refused file has reset the
        // running one.
        Doc.Score = 31;
        Doc.PlayTime = 45;
    }

    QTemporaryDir Dir;
    // Declared before RecordMessages, whose lambda appends to it, so that it is destroyed after
    // the handler.
    QStringList Messages;
    CMessageHandler RecordMessages{[this](const QString& text) { Messages << text; }};
    CSingleDocTemplate Template{Doc, Rules};
};

TEST_F(SavedGameTest, TheFileHolds553BytesInTheirOrder)
{
    SetBoard(Doc,
             {"R . . . . . . . .", ". . . . . . . . .", ". . . . + . . . .", ". . . . . . . . .", ". . . . . . . . .",
              ". . . . . + . . .", ". . . . . . . . .", ". . . . . . . T .", ". . . . . . . . +"});
    SetComingColors(Doc, "NVT");
    // Four different bytes make a wrong byte order visible.
    Doc.Score = 0x01020304;
    Doc.PlayTime = 100;
    // 23 seconds have run since StartTime, so saving must write 100 + 23 = 123.
    Doc.StartTime = Clock.Seconds - 23;

    // The first byte, hexadecimal 18, is the length of the text after it, 24.
    QByteArray expected("\x18\n\nZuvaltrin 2001 v1.00\n\n");
    expected += LittleEndian(0x01020304);
    for (const int32_t code : Doc.Board)
        expected += LittleEndian(static_cast<uint32_t>(code));
    expected += LittleEndian(123);
    // Row, column and colour of each slot. The first + stands at (2,4) counted from 0, stored as 3
    // and 5, and its letter N is colour 4.
    for (const int32_t value : {3, 5, 4, 6, 6, 5, 9, 9, 6})
        expected += LittleEndian(static_cast<uint32_t>(value));

    const QByteArray bytes = Stored(Doc);
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.mid(kScoreOffset, 4), LittleEndian(0x01020304));
    EXPECT_EQ(bytes.mid(kPlayTimeOffset, 4), LittleEndian(123));
    EXPECT_EQ(Doc.PlayTime, 123u) << "saving banks the play time";
    // If StartTime stayed behind, the same 23 seconds would be counted again by the next save.
    EXPECT_EQ(Doc.StartTime, Clock.Seconds);
}

TEST_F(SavedGameTest, SavingTwiceAddsOnlyTheSecondsBetween)
{
    StartNewGame();
    Clock.Seconds += 30;
    const QByteArray first = Stored(Doc);
    Clock.Seconds += 7;
    const QByteArray second = Stored(Doc);
    EXPECT_EQ(first.mid(kPlayTimeOffset, 4), LittleEndian(30));
    // Had the first save left StartTime alone, the second would write 30 + 37 = 67.
    EXPECT_EQ(second.mid(kPlayTimeOffset, 4), LittleEndian(37));
}

TEST_F(SavedGameTest, ASavedGameOpensAsItWasAndItsClockResumes)
{
    StartPlaying();
    Clock.Seconds += 15;
    const QString path = Dir.filePath(QStringLiteral("game.zvg"));
    ASSERT_TRUE(Doc.DoSave(path));
    // Captured after saving, since saving itself changes PlayTime and StartTime.
    const GameState saved = Capture(Doc);

    FakeClock clock;
    // The 1000 seconds between saving and opening must not count. The opened game has 45 + 15 = 60
    // seconds and goes on from there.
    clock.Seconds = Clock.Seconds + 1000;
    CZuvaltrinDoc opened(clock);
    BoardRecorder recorder;
    CGameRules rules(opened, Settings, recorder, recorder);
    CSingleDocTemplate openTemplate(opened, rules);
    ASSERT_TRUE(openTemplate.OpenDocumentFile(path));

    EXPECT_EQ(BoardRows(opened), saved.Board);
    EXPECT_EQ(opened.Score, saved.Score);
    EXPECT_EQ((std::array<NextBall, 3>{opened.Next[0], opened.Next[1], opened.Next[2]}), saved.Next);
    EXPECT_EQ(opened.PlayTime, 60u);
    EXPECT_EQ(opened.CurrentPlayTime(), 60);
    clock.Seconds += 5;
    EXPECT_EQ(opened.CurrentPlayTime(), 65);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.GetTitle(), QStringLiteral("game.zvg"));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(SavedGameTest, OpeningEndsTheSelectionAndStartsTheOpenedGame)
{
    StartPlaying();
    const QString path = Write(QStringLiteral("other.zvg"), OtherGame());
    ASSERT_TRUE(Template.OpenDocumentFile(path));
    EXPECT_FALSE(Doc.Selected);
    EXPECT_EQ(Doc.Score, 77);
    // Timer 1 belongs to the selection and timer 2 to the play clock. Both are stopped before the
    // opened game is drawn.
    const std::vector<std::string> calls = Recorder.Take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2),
              (std::vector<std::string>{"kill 1", "kill 2"}));
    EXPECT_EQ(calls.back(), "repaint");

    // A click on a free cell then only retakes the snapshot.
    const Rows board = BoardRows(Doc);
    const Cell target = CellsWhere(Doc, [](int code) { return code == CELL_EMPTY; }).front();
    Rules.OnLButtonDown({target.first, target.second});
    EXPECT_EQ(BoardRows(Doc), board);
}

TEST_F(SavedGameTest, AFileWithoutBallsOrReservationsOpensAsAFreshGameWithItsScoreAndTime)
{
    FakeClock clock;
    CZuvaltrinDoc empty(clock);
    // Positions and colours within range keep the file acceptable, although the board has no
    // reserved cells to match them.
    empty.Next[0] = empty.Next[1] = empty.Next[2] = {1, 1, 0};
    empty.Score = 40;
    empty.PlayTime = 500;
    empty.StartTime = clock.Seconds;
    const QString path = Write(QStringLiteral("empty.zvg"), Stored(empty));

    ASSERT_TRUE(Template.OpenDocumentFile(path));
    // Five balls and three reservations have been placed, so eight cells are taken.
    EXPECT_EQ(Doc.CountFieldCells(CELL_EMPTY), kBoardCells - 8);
    EXPECT_EQ(Doc.CountFieldCells(CELL_PREVIEW), 3);
    EXPECT_EQ(Doc.Score, 40);
    EXPECT_EQ(Doc.PlayTime, 500u);
}

TEST_F(SavedGameTest, AnyHeaderTextInAnyPrefixFormOpens)
{
    // The body starts at the score, so headers of other lengths can go in front of it. The reader
    // must find the score by the header's own length, not at offset 25.
    const QByteArray body = OtherGame().mid(kScoreOffset);
    const auto written = [](const QString& text) {
        QByteArray bytes;
        CArchive(&bytes).WriteString(text);
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray header;
    };
    // 300 characters are too many for a one-byte length and 70000 for a 16-bit one. The last two
    // rows use a wider form than their three characters need. Their literals are split because a,
    // b and c would otherwise be read as further hexadecimal digits, and they carry a size because
    // they contain zero bytes.
    const std::vector<Case> cases = {
        {"another text", written(QStringLiteral("Some other game"))},
        {"no text", written(QString())},
        {"the 16-bit form", written(QString(300, QLatin1Char('x')))},
        {"the 32-bit form", written(QString(70000, QLatin1Char('y')))},
        {"a short text in the 16-bit form", QByteArray("\xFF\x03\x00"
                                                       "abc",
                                                       6)},
        {"a short text in the 32-bit form", QByteArray("\xFF\xFF\xFF\x03\x00\x00\x00"
                                                       "abc",
                                                       10)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new game in each round, so the values checked below cannot be left over from the row
        // before.
        StartNewGame();
        const QString path = Write(QStringLiteral("header.zvg"), row.header + body);
        ASSERT_TRUE(Template.OpenDocumentFile(path));
        EXPECT_EQ(Doc.Score, 77);
        EXPECT_EQ(Doc.PlayTime, 600u);
        EXPECT_EQ(Doc.Cell(9, 9), ColorOf('N'));
        EXPECT_EQ(Doc.Next[2], (NextBall{7, 7, 3}));
    }
    EXPECT_TRUE(Messages.isEmpty());
}

// One way to damage a good file: spoil edits the bytes in place, and reason is a text the message
// must contain.
struct Refusal
{
    std::string name;
    std::function<void(QByteArray&)> spoil;
    const char* reason;
};

// Each row breaks one thing in otherwise good bytes, which ties the message to it. Several values
// lie just outside the accepted range: 0 and 10 around 1 to 9, -1 and 7 around the colours 0 to 6.
// Messages number the coming balls from 1, so slot 0 is ball 1. The overlong header replaces the
// single length byte by a 32-bit length far beyond the file's end.
std::vector<Refusal> Refusals()
{
    std::vector<Refusal> cases = {
        {"an unknown code in the field", [](QByteArray& b) { Put(b, CellOffset(3, 4), 17); },
         "the cell in row 3, column 4 holds the unknown code 17"},
        {"code 7", [](QByteArray& b) { Put(b, CellOffset(1, 1), 7); },
         "the cell in row 1, column 1 holds the unknown code 7"},
        {"code 8", [](QByteArray& b) { Put(b, CellOffset(9, 9), 8); },
         "the cell in row 9, column 9 holds the unknown code 8"},
        {"code 11", [](QByteArray& b) { Put(b, CellOffset(2, 5), 11); },
         "the cell in row 2, column 5 holds the unknown code 11"},
        {"a negative code", [](QByteArray& b) { Put(b, CellOffset(5, 1), -1); },
         "the cell in row 5, column 1 holds the unknown code -1"},
        {"a free cell in the ring", [](QByteArray& b) { Put(b, CellOffset(0, 5), CELL_EMPTY); },
         "the wall cell in row 0, column 5 holds 9 instead of 10"},
        {"a ball in the ring's corner", [](QByteArray& b) { Put(b, CellOffset(10, 10), 0); },
         "the wall cell in row 10, column 10 holds 0 instead of 10"},
        {"a wall inside the field", [](QByteArray& b) { Put(b, CellOffset(5, 5), CELL_WALL); },
         "the cell in row 5, column 5 holds the wall code 10 inside the field"},
        {"a coming ball in row 0", [](QByteArray& b) { Put(b, NextOffset(0, 0), 0); },
         "coming ball 1 has the row 0, outside 1 to 9"},
        {"a coming ball in row 10", [](QByteArray& b) { Put(b, NextOffset(1, 0), 10); },
         "coming ball 2 has the row 10, outside 1 to 9"},
        {"a coming ball in column 0", [](QByteArray& b) { Put(b, NextOffset(2, 1), 0); },
         "coming ball 3 has the column 0, outside 1 to 9"},
        {"a coming ball in column 10", [](QByteArray& b) { Put(b, NextOffset(0, 1), 10); },
         "coming ball 1 has the column 10, outside 1 to 9"},
        {"a coming ball of colour -1", [](QByteArray& b) { Put(b, NextOffset(1, 2), -1); },
         "coming ball 2 has the colour -1, outside 0 to 6"},
        {"a coming ball of colour 7", [](QByteArray& b) { Put(b, NextOffset(2, 2), 7); },
         "coming ball 3 has the colour 7, outside 0 to 6"},
        {"a negative score", [](QByteArray& b) { Put(b, kScoreOffset, -1); }, "the score -1 is negative"},
        {"the most negative score", [](QByteArray& b) { Put(b, kScoreOffset, std::numeric_limits<int32_t>::min()); },
         "the score -2147483648 is negative"},
        {"a header longer than the file",
         [](QByteArray& b) { b = QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7) + b.mid(1); }, "the file ends early"},
    };
    // The cuts fall both between fields and inside them: 25 ends after the header, 513 after the
    // board and 517 after the play time, while 27 and 515 split a number and 552 lacks one byte.
    // size is captured by value because spoil runs after this loop has ended.
    for (const int size : {0, 1, 10, 25, 27, 100, 512, 513, 515, 517, 540, 552})
        cases.push_back({"cut to " + std::to_string(size) + " bytes", [size](QByteArray& b) { b.truncate(size); },
                         "the file ends early"});
    return cases;
}

TEST_F(SavedGameTest, AMalformedFileIsRefusedAndTheRunningGameGoesOn)
{
    const QByteArray good = OtherGame();
    for (const Refusal& row : Refusals()) {
        SCOPED_TRACE(row.name);
        StartPlaying();
        const GameState before = Capture(Doc);
        // The damage goes to a copy, since good serves the next row too.
        QByteArray bytes = good;
        row.spoil(bytes);
        const QString path = Write(QStringLiteral("broken.zvg"), bytes);
        Messages.clear();

        EXPECT_FALSE(Template.OpenDocumentFile(path));
        ExpectSameGame(before, Capture(Doc));
        // This can hold just when the file is checked to its end before the running game is
        // touched: the cut to 552 bytes shows up at the last number.
        EXPECT_EQ(Recorder.Take(), std::vector<std::string>{}) << "no timer stopped, nothing drawn";
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(path)) << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].contains(QString::fromUtf8(row.reason))) << Messages[0].toStdString();
        EXPECT_TRUE(Doc.GetPathName().isEmpty());
    }
}

TEST_F(SavedGameTest, AMissingFileIsReportedWithItsName)
{
    StartPlaying();
    const GameState before = Capture(Doc);
    const QString path = Dir.filePath(QStringLiteral("missing.zvg"));
    EXPECT_FALSE(Template.OpenDocumentFile(path));
    ExpectSameGame(before, Capture(Doc));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(path));
}

TEST_F(SavedGameTest, ASpecialFileIsRefusedAtOnceAndTheRunningGameGoesOn)
{
    StartPlaying();
    // One capture serves the whole loop, so each refusal has to leave the same game behind.
    const GameState before = Capture(Doc);
    // The gigabyte of zeros is read only as far as a saved game reaches.
    for (const SpecialFile& special : MakeSpecialFiles(Dir.path(), QStringLiteral("game.zvg"), qint64{1} << 30)) {
        SCOPED_TRACE(special.Name);
        Messages.clear();
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(Template.OpenDocumentFile(special.Path));
        EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
        ExpectSameGame(before, Capture(Doc));
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(special.Path)) << Messages[0].toStdString();
    }
}

} // namespace
