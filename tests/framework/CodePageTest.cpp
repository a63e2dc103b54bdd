// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CArchive.h"
#include "framework/CodePage.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the conversion between Unicode texts and the bytes of the ANSI code page, both directly
// and through CArchive, and the choice of code page for a locale. The code page is one setting
// shared by the whole process, which the tests change at will. The fixture therefore remembers the
// value at construction and sets it again in the destructor, so that tests running later in the
// same process are not affected.
class CodePageTest : public testing::Test
{
protected:
    CodePageTest() : Previous(AnsiCodePage()) {}
    ~CodePageTest() override { SetAnsiCodePage(Previous); }

    QByteArray Previous;
};

struct Case
{
    const char* name;
    QByteArray codePage;
    QString text;
    QByteArray bytes;
    // Kept apart from the text because the conversion can lose characters: "Zoë" in 1251 is stored
    // as "Zo?" and comes back that way.
    QString readBack;
};

TEST_F(CodePageTest, TextsBecomeBytesOfTheCodePage)
{
    // The euro row splits its literal after \x80, since a hex escape takes in every hex digit that
    // follows and would swallow the 5. In the row beyond 16 bits the character takes two UTF-16
    // units but must give one '?'.
    const std::vector<Case> cases = {
        {"a Cyrillic name in 1251", "WINDOWS-1251", QStringLiteral("Вася Ёжиков"),
         QByteArray("\xC2\xE0\xF1\xFF \xA8\xE6\xE8\xEA\xEE\xE2"), QStringLiteral("Вася Ёжиков")},
        {"Latin letters in 1252", "WINDOWS-1252", QStringLiteral("Müller, Ærø €5"),
         QByteArray("M\xFCller, \xC6r\xF8 \x80"
                    "5"),
         QStringLiteral("Müller, Ærø €5")},
        {"Cyrillic outside 1252", "WINDOWS-1252", QStringLiteral("Bob Ж"), QByteArray("Bob ?"),
         QStringLiteral("Bob ?")},
        {"Latin accents outside 1251", "WINDOWS-1251", QStringLiteral("Zoë"), QByteArray("Zo?"), QStringLiteral("Zo?")},
        {"a character beyond 16 bits is one '?'", "WINDOWS-1252", QStringLiteral("a\U0001F600b"), QByteArray("a?b"),
         QStringLiteral("a?b")},
        {"an empty text", "WINDOWS-1252", QString(), QByteArray(), QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetAnsiCodePage(row.codePage);
        EXPECT_EQ(ToAnsi(row.text), row.bytes);
        EXPECT_EQ(FromAnsi(row.bytes), row.readBack);
    }
}

TEST_F(CodePageTest, AByteTheCodePageLacksReadsAsAQuestionMark)
{
    // 0x81 has no character assigned in Windows-1252.
    SetAnsiCodePage("WINDOWS-1252");
    EXPECT_EQ(FromAnsi(QByteArray("a\x81z")), QStringLiteral("a?z"));
}

TEST_F(CodePageTest, ArchiveTextsUseTheCodePage)
{
    SetAnsiCodePage("WINDOWS-1251");
    QByteArray stored;
    // The temporary archive is gone at the end of the statement, before the bytes are compared.
    // They are one length byte, 5, and one byte for each of the five letters.
    CArchive(&stored).WriteString(QStringLiteral("Игрок"));
    EXPECT_EQ(stored, QByteArray("\x05\xC8\xE3\xF0\xEE\xEA"));
    EXPECT_EQ(CArchive(stored).ReadString(), QStringLiteral("Игрок"));
}

TEST_F(CodePageTest, CyrillicLocalesUse1251AndAllOthers1252)
{
    struct LocaleCase
    {
        const char* locale;
        QByteArray codePage;
    };
    // The script counts and not just the language: Serbian in Latin letters gets 1252.
    const std::vector<LocaleCase> cases = {
        {"ru_RU", "WINDOWS-1251"}, {"uk_UA", "WINDOWS-1251"}, {"be_BY", "WINDOWS-1251"}, {"sr_Latn_RS", "WINDOWS-1252"},
        {"de_DE", "WINDOWS-1252"}, {"en_US", "WINDOWS-1252"}, {"C", "WINDOWS-1252"},
    };
    for (const LocaleCase& row : cases) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(AnsiCodePageFor(QLocale(QString::fromLatin1(row.locale))), row.codePage);
    }
}

} // namespace
