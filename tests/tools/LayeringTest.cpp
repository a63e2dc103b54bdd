// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/Utf8Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// README's layer table: the folders lowest first, each with the folders its
// own sources may include.
struct LayerTable
{
    // Row order carries meaning: the position in this list is the layer's height, which UpwardRows
    // compares. A folder with two rows would stand here twice.
    QStringList Order;
    // Holds only what a row names itself; Below works out the indirect folders. Each name in Order
    // needs an entry here, even an empty one, because UpwardRows looks it up with at().
    std::map<QString, QSet<QString>> Uses;
};

// Element i is line i + 1 of the file. A file that cannot be opened gives an empty list, the same
// as having nothing to check.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The table is the block of lines "      <folder>: <folder> <folder>…" in the
// README's developer section.
LayerTable ReadLayerTable(const QString& readme)
{
    // Exactly six spaces, then lower-case names with one space before each. A row with nothing
    // after the colon still matches, so a lowest layer can be listed; "      high: low" captures
    // "high" and " low".
    const QRegularExpression row(QStringLiteral("^ {6}([a-z]+):((?: [a-z]+)*)$"));
    LayerTable table;
    for (const QString& line : ReadLines(readme)) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        table.Order.append(match.captured(1));
        // The captured list begins with a space, so a plain split would add an empty folder name
        // at the front.
        const QStringList uses = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A second row for the same folder replaces the first one's set, while Order keeps both
        // names.
        table.Uses[match.captured(1)] = QSet<QString>(uses.begin(), uses.end());
    }
    return table;
}

// Every row names only folders of rows above it: the layers run one way.
QStringList UpwardRows(const LayerTable& table)
{
    // A used folder is reported when its position is not smaller than the row's own. That covers a
    // higher folder, the folder itself, and an unknown one, for which indexOf gives -1.
    QStringList found;
    for (qsizetype i = 0; i < table.Order.size(); ++i)
        for (const QString& used : table.Uses.at(table.Order[i]))
            if (table.Order.indexOf(used) < 0 || table.Order.indexOf(used) >= i)
                found << table.Order[i] + QStringLiteral(" uses ") + used;
    // A QSet hands out its names in no fixed order; sorting makes the result comparable with an
    // expected list.
    found.sort();
    return found;
}

// What the folder builds on, directly or through the folders it uses.
QSet<QString> Below(const LayerTable& table, const QString& folder)
{
    // This set is also the record of what has been visited: a folder is queued only when first
    // added, so the walk ends even if the rows form a circle. With top using high and high using
    // low, Below of top is high and low, without top itself.
    QSet<QString> below;
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const auto uses = table.Uses.find(pending.takeLast());
        // A folder without a row adds nothing further, though its name stays in the result if some
        // row uses it.
        if (uses == table.Uses.end())
            continue;
        for (const QString& used : uses->second)
            if (!below.contains(used)) {
                below.insert(used);
                pending << used;
            }
    }
    return below;
}

bool IsPrivateHeader(const QString& path)
{
    return path.endsWith(QLatin1String("_p.h"));
}

// Qt, the C++ library and the system's own headers; anything else in angle
// brackets belongs to a library of a third party.
bool IsThirdPartyHeader(const QString& header)
{
    // These names have a dot like a library's header, so they must be listed to pass. Headers of
    // the C++ library such as <vector> pass because they have none.
    const QSet<QString> system = {QStringLiteral("unistd.h"), QStringLiteral("fcntl.h"), QStringLiteral("signal.h"),
                                  QStringLiteral("errno.h"),  QStringLiteral("poll.h"),  QStringLiteral("time.h")};
    return !header.startsWith(QLatin1Char('Q')) && header.contains(QLatin1Char('.'))
           && !header.startsWith(QLatin1String("sys/")) && !system.contains(header);
}

// The checks of one source file `path` (relative to the root, in folder
// `folder` or under tests/). Each finding is "<path>:<line>: <what>".
QStringList FileFindings(const QString& root, const QString& path, const LayerTable& table)
{
    // Group 1 is the whole included path, group 2 its first folder. For "low/Detail_p.h" they are
    // the path and "low"; for "A.h" the second alternative matches and group 2 stays empty.
    const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s+\"(([^/\"]+)/[^\"]*|[^/\"]*)\""));
    const QRegularExpression angled(QStringLiteral("^\\s*#\\s*include\\s+<([^>]+)>"));
    // The word boundaries make these whole names: Uint8 is found, but a longer identifier that
    // merely contains Display is not.
    const QRegularExpression foreignName(
        QStringLiteral("\\b(SDL\\w*|Mix_\\w+|Uint(8|16|32)|Sint(8|16|32)|fluid_\\w+|Display|XEvent)\\b"));
    const QStringList parts = path.split(QLatin1Char('/'));
    const bool test = parts.first() == QLatin1String("tests");
    // A test belongs to the folder it tests: both low/A.cpp and tests/low/ATest.cpp give "low".
    const QString folder = test ? parts.value(1) : parts.first();
    // False for tests outside the table's folders, such as tests/support. The layer rules do not
    // bind those, but the checks for private headers and unknown folders still do.
    const bool layered = table.Uses.count(folder) > 0;
    QSet<QString> allowed = {folder};
    // A source may include only what its own row names, while a test may reach everything beneath
    // its folder. So top/C.cpp may not include low/A.h, but tests/top/CTest.cpp may.
    if (layered)
        allowed += test ? Below(table, folder) : table.Uses.at(folder);
    // Searching for ".h" anywhere in the path, not just at its end, also takes in the *.h.in
    // templates.
    const bool publicHeader = !test && layered && path.contains(QLatin1String(".h")) && !IsPrivateHeader(path);

    QStringList found;
    const QStringList lines = ReadLines(root + QLatin1Char('/') + path);
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        const QString where = path + QLatin1Char(':') + QString::number(number + 1) + QStringLiteral(": ");
        if (const QRegularExpressionMatch match = quoted.match(line); match.hasMatch()) {
            const QString included = match.captured(1);
            const QString home = match.captured(2);
            const QStringList includedParts = included.split(QLatin1Char('/'));
            // The table has no row for tests, hence the exception. The checks below need a known
            // home folder, so the line is done here.
            if (home.isEmpty() || (home != QLatin1String("tests") && table.Uses.count(home) == 0)) {
                found << where + included + QStringLiteral(" names no folder of the source tree");
                continue;
            }
            const bool testInclude = home == QLatin1String("tests");
            // In "tests/high/Fixture.h" the layer is the second part, "high".
            const QString usedFolder = testInclude ? includedParts.value(1) : home;
            // The first branch that fits decides, so a line gives at most one finding. Privacy
            // comes first: high may use low, yet low/Detail_p.h is still refused to it. The tests
            // of low share its folder name and may include it.
            if (IsPrivateHeader(included) && usedFolder != folder)
                found << where + included + QStringLiteral(" is private to ") + usedFolder;
            else if (testInclude && !test)
                found << where + included + QStringLiteral(" is test code");
            else if (test && testInclude && layered && usedFolder != QLatin1String("support")
                     && !allowed.contains(usedFolder))
                found << where + included + QStringLiteral(" is from the tests of a higher layer");
            else if (!testInclude && layered && !allowed.contains(usedFolder))
                found << where + included + QStringLiteral(" is from a folder ") + folder
                             + QStringLiteral(" does not build on (README's layer table)");
        } else if (const QRegularExpressionMatch system = angled.match(line); system.hasMatch()) {
            if (publicHeader && IsThirdPartyHeader(system.captured(1)))
                found << where + system.captured(1) + QStringLiteral(" is a third party's header in a public header");
        } else if (publicHeader && !line.trimmed().startsWith(QLatin1String("//"))) {
            // Drops a trailing comment, so that a library's type may be mentioned there.
            const QString code = line.section(QStringLiteral("//"), 0, 0);
            if (const QRegularExpressionMatch name = foreignName.match(code); name.hasMatch())
                found << where + name.captured(1) + QStringLiteral(" is a third party's type in a public header");
        }
    }
    return found;
}

// Every C++ source of the table's folders and of tests/.
QStringList Findings(const QString& root, const LayerTable& table)
{
    QStringList found;
    QStringList folders = table.Order;
    folders << QStringLiteral("tests");
    for (const QString& folder : folders) {
        // Paths are made relative to the root because FileFindings reads the folder from their
        // first part. A folder that does not exist yields no files, which lets the planted trees
        // hold a single file.
        QDirIterator files(root + QLatin1Char('/') + folder,
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.h.in")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            found << FileFindings(root, QDir(root).relativeFilePath(files.next()), table);
    }
    found.sort();
    return found;
}

TEST(LayeringTest, TheTableListsEveryFolderOnceAndRunsOneWay)
{
    const LayerTable table = ReadLayerTable(QStringLiteral(ZV_SOURCE_DIR "/README.md"));
    // Compares names, order and number at once, so a new layer must be entered both in the README
    // and here.
    EXPECT_EQ(table.Order, Utf8Texts({"resources", "framework", "game", "skins", "settings", "controls", "sound",
                                      "view", "dialogs", "frame", "app", "tools"}));
    EXPECT_EQ(UpwardRows(table), QStringList());
    // Every top-level folder with C++ sources is a layer (or the tests).
    const QDir root(QStringLiteral(ZV_SOURCE_DIR));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDirIterator sources(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        // Build trees may hold generated sources and are no layers; folders without C++ sources
        // need no row either.
        if (folder != QLatin1String("tests") && !folder.startsWith(QLatin1String("build")) && sources.hasNext()) {
            EXPECT_TRUE(table.Order.contains(folder)) << folder.toStdString() << " is missing from the layer table";
        }
    }
}

TEST(LayeringTest, EveryIncludeOfTheTreeKeepsToItsLayer)
{
    const LayerTable table = ReadLayerTable(QStringLiteral(ZV_SOURCE_DIR "/README.md"));
    // An unreadable README gives an empty table, and Findings would then walk tests/ alone.
    ASSERT_FALSE(table.Order.isEmpty());
    const QStringList found = Findings(QStringLiteral(ZV_SOURCE_DIR), table);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The checker itself, on a small tree of two layers: each planted fault is
// named, and what the rules allow is not.
TEST(LayeringTest, APlantedFaultIsNamed)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* text;
        // In the sorted order Findings returns; empty means the text is allowed.
        std::vector<const char*> findings;
    };
    const std::vector<Case> cases = {
        {"a lower folder includes a higher one",
         "low/A.cpp",
         "#include \"high/B.h\"\n",
         {"low/A.cpp:1: high/B.h is from a folder low does not build on (README's layer table)"}},
        {"a higher folder includes a lower one", "high/B.cpp", "#include \"low/A.h\"\n#include <vector>\n", {}},
        {"a folder skips the layer between",
         "top/C.cpp",
         "#include \"high/B.h\"\n#include \"low/A.h\"\n",
         {"top/C.cpp:2: low/A.h is from a folder top does not build on (README's layer table)"}},
        {"an include without its folder",
         "low/A.cpp",
         "#include \"A.h\"\n",
         {"low/A.cpp:1: A.h names no folder of the source tree"}},
        {"another library's private header",
         "high/B.cpp",
         "#include \"low/Detail_p.h\"\n",
         {"high/B.cpp:1: low/Detail_p.h is private to low"}},
        {"its own private header and its tests",
         "tests/low/ATest.cpp",
         "#include \"low/Detail_p.h\"\n#include \"tests/support/Helper.h\"\n",
         {}},
        {"the tests of a lower folder include a higher one",
         "tests/low/ATest.cpp",
         "#include \"high/B.h\"\n",
         {"tests/low/ATest.cpp:1: high/B.h is from a folder low does not build on (README's layer table)"}},
        {"the tests of a higher folder reach every folder below",
         "tests/top/CTest.cpp",
         "#include \"low/A.h\"\n#include \"tests/high/Fixture.h\"\n",
         {}},
        {"the program includes test code",
         "high/B.cpp",
         "#include \"tests/support/Helper.h\"\n",
         {"high/B.cpp:1: tests/support/Helper.h is test code"}},
        {"a third party's header in a public header",
         "low/A.h",
         "#include <SDL_audio.h>\n#include <QString>\n",
         {"low/A.h:1: SDL_audio.h is a third party's header in a public header"}},
        {"a third party's type in a public header",
         "low/A.h",
         "// SDL_mixer's buffer\nvoid Fill(Uint8* buffer);\n",
         {"low/A.h:2: Uint8 is a third party's type in a public header"}},
        {"a third party's header in a private header or a source",
         "low/Detail_p.h",
         "#include <SDL_audio.h>\nvoid Fill(Uint8* buffer);\n",
         {}},
    };
    // Three layers in a chain, where top names high but not low, to tell direct use from indirect
    // use.
    const LayerTable table{Utf8Texts({"low", "high", "top"}),
                           {{QStringLiteral("low"), {}},
                            {QStringLiteral("high"), {QStringLiteral("low")}},
                            {QStringLiteral("top"), {QStringLiteral("high")}}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh tree for each case, so no earlier planted file adds its findings. The included
        // headers need not exist, since only the include lines are read.
        QTemporaryDir root;
        const QString path = root.filePath(QString::fromUtf8(row.path));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(row.text), qint64(qstrlen(row.text)));
        // Closing writes out the buffered text before Findings opens the file by its path.
        file.close();
        EXPECT_EQ(Findings(root.path(), table), Utf8Texts(row.findings));
    }
}

TEST(LayeringTest, ARowThatNamesAHigherOrUnknownFolderIsNamed)
{
    const LayerTable table{Utf8Texts({"low", "high"}),
                           {{QStringLiteral("low"), {QStringLiteral("high")}},
                            {QStringLiteral("high"), {QStringLiteral("low"), QStringLiteral("elsewhere")}}}};
    // With low at 0 and high at 1, low using high fails as 1 >= 0, and elsewhere has no position.
    // High using low is in order and is not listed.
    EXPECT_EQ(UpwardRows(table), Utf8Texts({"high uses elsewhere", "low uses high"}));
}

} // namespace
