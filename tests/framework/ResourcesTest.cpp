// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "framework/SystemReason.h"
#include "resources/ResourceIds.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

// Checks the texts the program looks up by id, by field and by language, and how it picks a
// language. The first tests compare fixed entries; the message test walks a whole block of ids and
// compares the languages with each other, using Placeholders. The last tests map locales to
// languages and error codes to reasons. The interface language is shared state: the test of the
// system reasons sets it for each row and puts English back at the end.
TEST(ResourcesTest, StringsAreFoundByIdWithTheirLineFeeds)
{
    EXPECT_EQ(LoadString(61204), QStringLiteral("\n\nZuvaltrin 2001 v1.00\n\n"));
    EXPECT_TRUE(LoadString(1).isEmpty());
}

TEST(ResourcesTest, TheHelpIsFoundByItsLanguage)
{
    EXPECT_TRUE(LoadHelpText(Language::Russian).startsWith(QStringLiteral("## Как играть\n")));
    EXPECT_TRUE(LoadHelpText(Language::English).startsWith(QStringLiteral("## How to play\n")));
    // No German help is written; the dialog shows the English one.
    EXPECT_TRUE(LoadHelpText(Language::German).isEmpty());
    // Count is the number of languages, not a language, and must give an empty text like one
    // without help.
    EXPECT_TRUE(LoadHelpText(Language::Count).isEmpty());
}

TEST(ResourcesTest, FieldsOfTheDocumentString)
{
    EXPECT_EQ(LoadStringField(128, 1), QStringLiteral("Zuvaltrin game"));
    EXPECT_EQ(LoadStringField(128, 3), QStringLiteral("ZuvaGAME (*.zvg)"));
    EXPECT_EQ(LoadStringField(128, 4), QStringLiteral(".zvg"));
    // A field the string does not have reads as empty.
    EXPECT_TRUE(LoadStringField(128, 9).isEmpty());
}

QSet<QString> Placeholders(const QString& text)
{
    // A set ignores order and repeats, so a translation may move its blanks: "%2 of %1" matches
    // "%1: %2". Only one digit is taken, so %10 would count as %1.
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The last id of the block of the language and packaging messages.
constexpr int kLastMessageId = 61499;

// Every text of the block of our messages comes in Russian and English,
// German repeating the English, each with the same blanks to fill in.
TEST(ResourcesTest, EveryMessageHasItsRussianEnglishAndGermanText)
{
    int messages = 0;
    // Each message owns Language::Count ids in a row, which is the step. The bound looks at the
    // German id, so a message is visited only if that id is still inside the block.
    for (int base = StringId::CannotOpen; base + Language::German <= kLastMessageId; base += Language::Count) {
        const QString russian = LoadLanguageString(base, Language::Russian);
        const QString english = LoadLanguageString(base, Language::English);
        // An id group without either text is a gap in the numbering. If just one is missing, the
        // group goes on to fail below.
        if (russian.isEmpty() && english.isEmpty())
            continue;
        SCOPED_TRACE(english.toStdString());
        ++messages;
        EXPECT_FALSE(russian.isEmpty());
        EXPECT_FALSE(english.isEmpty());
        EXPECT_NE(russian, english);
        EXPECT_EQ(LoadLanguageString(base, Language::German), english);
        EXPECT_EQ(Placeholders(russian), Placeholders(english));
    }
    // Without this, a block where nothing is found would pass with no message compared.
    EXPECT_GT(messages, 0);
}

struct LocaleCase
{
    const char* name;
    QLocale::Language locale;
    int language;
};

TEST(InterfaceLanguageTest, ALocaleAsksForItsLanguageOrEnglish)
{
    // French and C stand for locales without an interface language of their own, which fall back
    // to English.
    const std::vector<LocaleCase> cases = {
        {"Russian", QLocale::Russian, Language::Russian},
        {"German", QLocale::German, Language::German},
        {"English", QLocale::English, Language::English},
        {"French", QLocale::French, Language::English},
        {"C", QLocale::C, Language::English},
    };
    for (const LocaleCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LanguageOfLocale(QLocale(row.locale)), row.language);
    }
}

struct ReasonCase
{
    const char* name;
    int code;
    int language;
    const char* reason;
};

// The system's reasons in the interface language; one we have no text for
// is named by the system's own name of it.
TEST(InterfaceLanguageTest, SystemReasonsSpeakTheInterfaceLanguage)
{
    // EOVERFLOW is the code without a text: the words around its name still follow the language.
    // The German row expects the English reason.
    const std::vector<ReasonCase> cases = {
        {"missing, English", ENOENT, Language::English, "No such file or directory"},
        {"missing, Russian", ENOENT, Language::Russian, "Нет такого файла или каталога"},
        {"disk full, German", ENOSPC, Language::German, "No space left on device"},
        {"disk full, Russian", ENOSPC, Language::Russian, "На устройстве не осталось свободного места"},
        {"busy, Russian", EBUSY, Language::Russian, "Устройство или ресурс занято"},
        {"unknown, English", EOVERFLOW, Language::English, "system error EOVERFLOW"},
        {"unknown, Russian", EOVERFLOW, Language::Russian, "системная ошибка EOVERFLOW"},
    };
    for (const ReasonCase& row : cases) {
        SCOPED_TRACE(row.name);
        SetInterfaceLanguage(row.language);
        EXPECT_EQ(SystemReason(row.code), QString::fromUtf8(row.reason));
    }
    // The setting outlives this test, so later ones would otherwise start in Russian, the language
    // of the last row.
    SetInterfaceLanguage(Language::English);
}

} // namespace
