// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The folders of the resources that the generator writes, and nothing else.
const QStringList GeneratedFolders = {QStringLiteral("bitmap"), QStringLiteral("icon"), QStringLiteral("wave"),
                                      QStringLiteral("Skins")};

std::set<QString> FilesUnder(const QDir& root)
{
    std::set<QString> files;
    for (const QString& folder : GeneratedFolders) {
        QDirIterator it(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.insert(root.relativeFilePath(it.next()));
    }
    return files;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return QStringLiteral("byte %1 of %2 / %3").arg(at.first - a.begin()).arg(a.size()).arg(b.size());
}

// Every file that is not byte for byte the same in both trees, by name,
// with what is wrong with it, in name order.
QStringList Differences(const QDir& committed, const QDir& generated)
{
    std::set<QString> names = FilesUnder(committed);
    const std::set<QString> made = FilesUnder(generated);
    names.insert(made.begin(), made.end());
    QStringList differences;
    for (const QString& name : names) {
        if (!made.contains(name)) {
            differences << name + QStringLiteral(": committed, no longer generated");
            continue;
        }
        if (!QFile::exists(committed.filePath(name))) {
            differences << name + QStringLiteral(": generated, not committed");
            continue;
        }
        const QByteArray before = Contents(committed.filePath(name));
        const QByteArray after = Contents(generated.filePath(name));
        if (before != after)
            differences << name + QStringLiteral(": differs at ") + FirstDifference(before, after);
    }
    return differences;
}

// The first few names, enough to see where the generator and the tree parted.
std::string Listed(const QStringList& differences)
{
    const qsizetype shown = std::min<qsizetype>(differences.size(), 12);
    QString text = QStringLiteral("%1 of the committed assets differ from what the generator makes now; regenerate with"
                                  " zuvaltrin-assetgen resources. First:\n")
                       .arg(differences.size());
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("  ") + differences.at(i) + QLatin1Char('\n');
    return text.toStdString();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The committed tree and a fresh run of the generator agree in every byte.
TEST(GeneratedAssets, AreExactlyWhatTheGeneratorMakes)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(ZV_ASSETGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList differences = Differences(QDir(QStringLiteral(ZV_RESOURCES)), QDir(out.path()));
    EXPECT_TRUE(differences.isEmpty()) << Listed(differences);
}

// One file written over the common trees, into the committed one or the
// generated one.
struct TreeChange
{
    const char* name;
    bool inCommitted;
    QString file;
    QByteArray bytes;
    QString expected;
};

// The comparison names the one file that differs, whatever way it differs.
TEST(GeneratedAssets, ComparisonNamesTheFileThatDiffers)
{
    const QByteArray picture("BM picture", 10);
    QByteArray flipped = picture;
    flipped[7] = static_cast<char>(flipped[7] ^ 1);
    const QString ball = QStringLiteral("bitmap/133.png");
    const std::vector<TreeChange> rows = {
        {"the same bytes", true, ball, picture, {}},
        {"one bit of one byte", true, ball, flipped, ball + QStringLiteral(": differs at byte 7 of 10 / 10")},
        {"one byte more", false, ball, picture + 'x', ball + QStringLiteral(": differs at byte 10 of 10 / 11")},
        {"a stale file", true, QStringLiteral("Skins/Neon/Red1.bmp"), picture,
         QStringLiteral("Skins/Neon/Red1.bmp: committed, no longer generated")},
        {"a new file", false, QStringLiteral("icon/128-16.png"), picture,
         QStringLiteral("icon/128-16.png: generated, not committed")},
    };
    for (const TreeChange& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir committed;
        QTemporaryDir generated;
        for (const QTemporaryDir* tree : {&committed, &generated}) {
            ASSERT_TRUE(Write(tree->filePath(ball), picture));
            ASSERT_TRUE(Write(tree->filePath(QStringLiteral("wave/208.wav")), "RIFF"));
        }
        ASSERT_TRUE(Write((row.inCommitted ? committed : generated).filePath(row.file), row.bytes));
        const QStringList expected = row.expected.isEmpty() ? QStringList() : QStringList{row.expected};
        EXPECT_EQ(Differences(QDir(committed.path()), QDir(generated.path())), expected);
    }
}

} // namespace
