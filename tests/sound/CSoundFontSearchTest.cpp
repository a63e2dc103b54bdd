// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundFontSearch.h"
#include "tests/sound/TestAudioFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Paths inside the test's folder: "env/a.sf2", "fixed/one.sf2"; a trailing
// "/" is a folder. A path after "empty:", "cut:" or "damaged:" holds a
// sound font spoilt that way; any other holds a whole one.
struct SearchCase
{
    const char* name;
    // Written to disk in the order listed, so a row can name a later file first to show that the
    // order of making does not decide.
    std::vector<const char*> present;
    const char* variable; // paths joined by ':', relative to the folder; null: unset
    // In these rows only the variable yields several paths; a fixed file or a folder yields one.
    const char* found;    // ':' between several; "" when none
};

// Each row lays out its files in a folder of its own, gives the search the variable, two fixed
// files and two folders inside it, and compares what Find returns with full paths built the same
// way.
TEST(SoundFontSearchTest, TakesTheFirstPlaceThatHoldsAFont)
{
    // Rows that test precedence also hold a font in a later place, so a wrong order shows up as a
    // wrong path. With share/z.sf2 and fonts/a.sf2 the answer is z: names are compared within one
    // folder, not across folders.
    const std::vector<SearchCase> cases = {
        {"nothing anywhere", {}, nullptr, ""},
        {"the first fixed file", {"fixed/one.sf2", "fixed/two.sf2"}, nullptr, "fixed/one.sf2"},
        {"the second fixed file", {"fixed/two.sf2", "share/a.sf2"}, nullptr, "fixed/two.sf2"},
        {"the variable before the fixed files", {"env/mine.sf2", "fixed/one.sf2"}, "env/mine.sf2", "env/mine.sf2"},
        {"the variable's files that exist",
         {"env/a.sf2", "env/c.sf2"},
         "env/a.sf2:env/b.sf2:env/c.sf2",
         "env/a.sf2:env/c.sf2"},
        {"a variable naming nothing falls through", {"fixed/two.sf2"}, "env/gone.sf2", "fixed/two.sf2"},
        {"an empty variable falls through", {"fixed/one.sf2"}, "", "fixed/one.sf2"},
        {"a folder in name order", {"share/b.sf2", "share/a.sf2", "share/c.txt"}, nullptr, "share/a.sf2"},
        {"any case of the extension", {"share/Piano.SF2"}, nullptr, "share/Piano.SF2"},
        {"the first folder before the second", {"share/z.sf2", "fonts/a.sf2"}, nullptr, "share/z.sf2"},
        {"the second folder when the first is missing", {"fonts/x.sf2"}, nullptr, "fonts/x.sf2"},
        {"a folder of other files only", {"share/readme.txt", "fonts/"}, nullptr, ""},
        {"a folder named like a font is no font", {"share/dir.sf2/", "fonts/y.sf2"}, nullptr, "fonts/y.sf2"},
        {"a fixed path that is a folder", {"fixed/one.sf2/", "share/a.sf2"}, nullptr, "share/a.sf2"},
        {"an empty fixed file", {"empty:fixed/one.sf2", "fixed/two.sf2"}, nullptr, "fixed/two.sf2"},
        {"a cut fixed file", {"cut:fixed/one.sf2", "share/a.sf2"}, nullptr, "share/a.sf2"},
        {"a damaged file in a folder", {"damaged:share/a.sf2", "share/b.sf2"}, nullptr, "share/b.sf2"},
        {"the variable's damaged file is left out", {"env/a.sf2", "cut:env/b.sf2"}, "env/a.sf2:env/b.sf2", "env/a.sf2"},
        {"nothing but spoilt fonts", {"empty:fixed/one.sf2", "cut:fixed/two.sf2", "damaged:fonts/z.sf2"}, nullptr, ""},
    };
    const QByteArray font = TinySoundFont();
    // A font cut in its presets, and one whose presets were overwritten.
    QByteArray damaged = font;
    // Four bytes replace four, so the length and the position of everything else stay as they were
    // and only the tag is lost.
    damaged.replace(damaged.indexOf("pdta"), 4, "xxxx");
    const std::vector<std::pair<QString, QByteArray>> spoilt = {
        {QStringLiteral("empty:"), QByteArray()},
        {QStringLiteral("cut:"), font.left(font.size() - 60)},
        {QStringLiteral("damaged:"), damaged},
    };
    for (const SearchCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Made anew for each row and removed at its end, so no font of an earlier row can be found
        // by a later one.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QDir root(folder.path());
        const auto at = [&root](const QString& relative) { return root.filePath(relative); };
        for (const char* name : row.present) {
            QString entry = QString::fromLatin1(name);
            // Makes share/dir.sf2/ a real folder whose name ends like a font's.
            if (entry.endsWith(QLatin1Char('/'))) {
                ASSERT_TRUE(root.mkpath(entry));
                continue;
            }
            QByteArray bytes = font;
            for (const auto& [prefix, spoiltBytes] : spoilt)
                if (entry.startsWith(prefix)) {
                    // The prefix goes with its colon: "empty:fixed/one.sf2" becomes
                    // "fixed/one.sf2", which matches no further prefix.
                    entry.remove(0, prefix.size());
                    bytes = spoiltBytes;
                }
            // The parent folder has to be there before the file; mkpath also succeeds when an
            // earlier entry of the row has made it.
            ASSERT_TRUE(root.mkpath(QFileInfo(at(entry)).path()));
            ASSERT_TRUE(WriteFile(at(entry), bytes));
        }
        QStringList variable;
        if (row.variable)
            for (const QString& part : QString::fromLatin1(row.variable).split(QLatin1Char(':'), Qt::SkipEmptyParts))
                variable.append(at(part));
        // An unset variable and an empty one both arrive here as a string without paths.
        const CSoundFontSearch search(row.variable ? variable.join(QLatin1Char(':')) : QString(),
                                      {at(QStringLiteral("fixed/one.sf2")), at(QStringLiteral("fixed/two.sf2"))},
                                      {at(QStringLiteral("share")), at(QStringLiteral("fonts"))});
        QStringList expected;
        // Skipping empty parts matters for "": it would otherwise give one empty part, and the
        // expected result would be the folder's own path instead of nothing.
        for (const QString& part : QString::fromLatin1(row.found).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            expected.append(at(part));
        EXPECT_EQ(search.Find(), expected.join(QLatin1Char(':')));
    }
}

TEST(SoundFontSearchTest, PlacesNameEveryPlaceLookedAt)
{
    // These paths need not exist, as the expected text lists places whether or not they hold a
    // font. The variable appears by name although its value is empty here, and each folder with
    // the pattern of its files.
    const CSoundFontSearch search(QString(), {QStringLiteral("/f/one.sf2"), QStringLiteral("/f/two.sf2")},
                                  {QStringLiteral("/share/sf2"), QStringLiteral("/fonts")});
    EXPECT_EQ(search.Places(),
              QStringLiteral("$SDL_SOUNDFONTS, /f/one.sf2, /f/two.sf2, /share/sf2/*.sf2, /fonts/*.sf2"));
}

} // namespace
