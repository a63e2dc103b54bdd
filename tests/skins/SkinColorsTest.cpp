// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinColors.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/RealTimeBound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the two ways of reading a skin's info colours from _colors.skn. ReadSkinColors takes the
// file's path, changes just the colours the file sets and returns false when there is no file;
// LoadSkinColors takes the folder and puts in green on black when no usable file is there. Both
// change colours passed by reference, so the tests start from two values that no row sets, which
// makes an untouched colour recognisable.
constexpr QRgb kStartFore = qRgb(11, 22, 33);
constexpr QRgb kStartBack = qRgb(44, 55, 66);

QByteArray Padded(const QByteArray& text, qsizetype length)
{
    // A text already longer than the length comes back as it is, since a negative count gives no
    // blanks.
    return text + QByteArray(length - text.size(), ' ');
}

struct ColorFileCase
{
    const char* name;
    QByteArray text;
    QRgb fore;
    QRgb back;
};

class SkinColorsTest : public testing::Test
{
protected:
    QString Write(const QByteArray& text)
    {
        const QString path = QDir(Folder.path()).filePath(QStringLiteral("_colors.skn"));
        // Opening truncates what an earlier row wrote, and the file is closed on return, before
        // the caller reads it.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir Folder;
};

TEST_F(SkinColorsTest, ReadsLinesAsSscanfDoes)
{
    // Numbers follow C's prefixes: 0x10 is 16 and 010 is 8. Each keeps its low 8 bits, so 300
    // becomes 300 - 256 = 44, -1 becomes 255 and -0x2 becomes 254. A line is read in pieces of at
    // most 254 characters: of the 300-character line the first 254 set the background and the
    // remaining 46 start with INFOFC and set the foreground.
    const std::vector<ColorFileCase> cases = {
        {"hexadecimal, octal and decimal", "INFOFC 0x10 010 16\n", qRgb(16, 8, 16), kStartBack},
        {"only the low 8 bits count", "INFOBC 300 0 0\n", kStartFore, qRgb(44, 0, 0)},
        {"signs", "INFOFC -1 +2 -0x2\n", qRgb(255, 2, 254), kStartBack},
        {"only INFOBC keeps the foreground", "INFOBC 1 2 3\n", kStartFore, qRgb(1, 2, 3)},
        {"both keywords", "INFOFC 1 2 3\nINFOBC 4 5 6\n", qRgb(1, 2, 3), qRgb(4, 5, 6)},
        {"the last line wins", "INFOFC 1 2 3\nINFOFC 7 8 9\n", qRgb(7, 8, 9), kStartBack},
        {"blanks before the keyword", "  \tINFOFC 1 2 3", qRgb(1, 2, 3), kStartBack},
        {"CR LF line ends", "INFOFC 1 2 3\r\n\r\nINFOBC 4 5 6\r\n", qRgb(1, 2, 3), qRgb(4, 5, 6)},
        {"a comment line", "; INFOFC 1 2 3\n;INFOBC 4 5 6\n", kStartFore, kStartBack},
        {"lower-case keywords", "infofc 1 2 3\nInfoBC 4 5 6\n", kStartFore, kStartBack},
        {"another keyword", "INFOXX 1 2 3\n", kStartFore, kStartBack},
        {"fewer than three numbers", "INFOFC 1 2\nINFOBC 4 five 6\n", kStartFore, kStartBack},
        {"a 20-character first token", "INFOFCINFOFCINFOFCAB 1 2 3\n", kStartFore, kStartBack},
        {"a keyword run into other letters", "INFOFCX 1 2 3\n", kStartFore, kStartBack},
        {"a 300-character line is read as two lines", Padded("INFOBC 4 5 6", 254) + Padded("INFOFC 1 2 3", 46) + "\n",
         qRgb(1, 2, 3), qRgb(4, 5, 6)},
        {"the rest of a long comment is a line of its own", Padded("; a comment", 254) + "INFOFC 1 2 3\n",
         qRgb(1, 2, 3), kStartBack},
        {"a 254-character line is one line", Padded("INFOFC 1 2 3", 254) + "\nINFOBC 4 5 6", qRgb(1, 2, 3),
         qRgb(4, 5, 6)},
        {"an empty file", "", kStartFore, kStartBack},
    };
    for (const ColorFileCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, so that a colour left by the row before can't pass for this row's
        // result.
        QRgb fore = kStartFore;
        QRgb back = kStartBack;
        // True even for an empty file or one of comments: the result tells that the file was read,
        // not that it set a colour.
        EXPECT_TRUE(ReadSkinColors(Write(row.text), fore, back));
        EXPECT_EQ(fore, row.fore);
        EXPECT_EQ(back, row.back);
    }
}

TEST_F(SkinColorsTest, MissingFileLeavesColoursToTheCaller)
{
    QRgb fore = kStartFore;
    QRgb back = kStartBack;
    EXPECT_FALSE(ReadSkinColors(QDir(Folder.path()).filePath(QStringLiteral("_colors.skn")), fore, back));
    EXPECT_EQ(fore, kStartFore);
    EXPECT_EQ(back, kStartBack);
}

TEST_F(SkinColorsTest, SkinWithoutColourFileIsGreenOnBlack)
{
    QRgb fore = kStartFore;
    QRgb back = kStartBack;
    // Both colours are overwritten although the caller passed in others.
    LoadSkinColors(Folder.path(), fore, back);
    EXPECT_EQ(fore, qRgb(0, 255, 0));
    EXPECT_EQ(back, qRgb(0, 0, 0));
}

TEST_F(SkinColorsTest, SkinColourFileKeepsWhatItDoesNotSet)
{
    Write("INFOBC 1 2 3\n");
    QRgb fore = kStartFore;
    QRgb back = kStartBack;
    LoadSkinColors(Folder.path(), fore, back);
    // Once a colour file exists the green default no longer applies, and the foreground stays the
    // caller's.
    EXPECT_EQ(fore, kStartFore);
    EXPECT_EQ(back, qRgb(1, 2, 3));
}

TEST_F(SkinColorsTest, ASpecialColourFileIsNoColourFile)
{
    for (const SpecialFile& special :
         MakeSpecialFiles(Folder.path(), QStringLiteral("_colors.skn"), kMaxSkinColorsSize + 1)) {
        SCOPED_TRACE(special.Name);
        QElapsedTimer timer;
        timer.start();
        QRgb fore = kStartFore;
        QRgb back = kStartBack;
        // LoadSkinColors adds the file name itself, so it gets the folder of the special file.
        LoadSkinColors(QFileInfo(special.Path).path(), fore, back);
        EXPECT_EQ(fore, kDefaultInfoFore);
        EXPECT_EQ(back, kDefaultInfoBack);
        EXPECT_LT(timer.elapsed(), RealTimeBoundMs(1000));
    }
}

} // namespace
