// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include <QDir>
#include <QDirIterator>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The folders of the resources that the generator writes, and nothing else.
const QStringList GeneratedFolders = {QStringLiteral("bitmap"), QStringLiteral("icon"), QStringLiteral("wave"),
                                      QStringLiteral("Skins")};

// Names are relative to `root`, so a file has the same name in both trees and the two sets can be
// compared. A folder that does not exist adds no names.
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

// A file that cannot be opened reads as empty bytes.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return QStringLiteral("differs at byte %1 of %2 / %3").arg(at.first - a.begin()).arg(a.size()).arg(b.size());
}

QString Colour(QRgb pixel)
{
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// PNG files are compared as decoded pixels: zlib's compression of the same
// picture differs between systems. Empty when both show the same picture.
QString FirstPixelDifference(const QByteArray& a, const QByteArray& b)
{
    QImage before;
    QImage after;
    if (!before.loadFromData(a, "PNG") || !after.loadFromData(b, "PNG"))
        return QStringLiteral("does not decode as a PNG picture");
    if (before.size() != after.size()) {
        return QStringLiteral("differs in size %1x%2 / %3x%4")
            .arg(before.width())
            .arg(before.height())
            .arg(after.width())
            .arg(after.height());
    }
    before.convertTo(QImage::Format_ARGB32);
    after.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                return QStringLiteral("differs at pixel (%1, %2): %3 / %4")
                    .arg(x)
                    .arg(y)
                    .arg(Colour(before.pixel(x, y)), Colour(after.pixel(x, y)));
            }
        }
    }
    return {};
}

// Empty when the two files are the same to the player: the same pixels for a
// PNG file, the same bytes for what our own writers make (BMP, WAV, SVG).
QString FirstDifferenceOf(const QString& name, const QByteArray& a, const QByteArray& b)
{
    if (a == b)
        return {};
    if (name.endsWith(QStringLiteral(".png")))
        return FirstPixelDifference(a, b);
    return FirstDifference(a, b);
}

// Every file that is not the same in both trees, by name,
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
        const QString difference =
            FirstDifferenceOf(name, Contents(committed.filePath(name)), Contents(generated.filePath(name)));
        if (!difference.isEmpty())
            differences << name + QStringLiteral(": ") + difference;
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
    // QFile creates no folders, so the path down to the file has to be there before it is opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A write that takes fewer bytes than it was given counts as failed, so a test never compares
    // a file cut short.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The committed tree and a fresh run of the generator agree in every byte.
TEST(GeneratedAssets, AreExactlyWhatTheGeneratorMakes)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the offscreen platform a Qt program needs no display, so the test also runs on a
    // machine without a screen. The other variables are passed on as they are.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(ZV_ASSETGEN), {out.path()});
    // False after two minutes without an end, and also when the program could not be started.
    ASSERT_TRUE(generator.waitForFinished(120000));
    // The exit code means something only after a normal exit, so this is checked first.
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
    // Empty when the two trees are to be found equal.
    QString expected;
};

// A small picture as PNG bytes at the given zlib level (0 stores, 9 packs
// hardest), with one pixel changed where asked.
QByteArray Png(int level, QPoint changed = {-1, -1}, int width = 6)
{
    QImage image(width, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    }
    if (image.valid(changed))
        image.setPixel(changed, qRgb(40 * changed.x(), 60 * changed.y(), 201));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt's quality runs opposite to zlib's level.
    image.save(&buffer, "PNG", 100 - 11 * level);
    return bytes;
}

// The comparison names the one file that differs, whatever way it differs:
// pictures by their pixels, our own files by their bytes.
TEST(GeneratedAssets, ComparisonNamesTheFileThatDiffers)
{
    const QByteArray picture("BM picture", 10);
    QByteArray flipped = picture;
    flipped[7] = static_cast<char>(flipped[7] ^ 1);
    const QString skinPicture = QStringLiteral("Skins/Oak/Red1.bmp");
    const QString ball = QStringLiteral("bitmap/133.png");
    const QByteArray packed = Png(9);
    const QByteArray stored = Png(0);
    ASSERT_NE(packed, stored);
    const std::vector<TreeChange> rows = {
        {"the same bytes", true, skinPicture, picture, {}},
        {"one bit of one byte", true, skinPicture, flipped,
         skinPicture + QStringLiteral(": differs at byte 7 of 10 / 10")},
        {"one byte more", false, skinPicture, picture + 'x',
         skinPicture + QStringLiteral(": differs at byte 10 of 10 / 11")},
        {"a picture compressed otherwise", false, ball, stored, {}},
        {"one pixel of a picture", false, ball, Png(9, {4, 3}),
         ball + QStringLiteral(": differs at pixel (4, 3): #ffa0b4c8 / #ffa0b4c9")},
        {"a picture of another size", false, ball, Png(9, {-1, -1}, 7),
         ball + QStringLiteral(": differs in size 6x4 / 7x4")},
        {"a picture that does not decode", true, ball, picture,
         ball + QStringLiteral(": does not decode as a PNG picture")},
        {"a stale file", true, QStringLiteral("Skins/Neon/Red1.bmp"), picture,
         QStringLiteral("Skins/Neon/Red1.bmp: committed, no longer generated")},
        {"a new file", false, QStringLiteral("icon/128-16.png"), packed,
         QStringLiteral("icon/128-16.png: generated, not committed")},
    };
    for (const TreeChange& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir committed;
        QTemporaryDir generated;
        for (const QTemporaryDir* tree : {&committed, &generated}) {
            ASSERT_TRUE(Write(tree->filePath(skinPicture), picture));
            ASSERT_TRUE(Write(tree->filePath(ball), packed));
            ASSERT_TRUE(Write(tree->filePath(QStringLiteral("wave/208.wav")), "RIFF"));
        }
        ASSERT_TRUE(Write((row.inCommitted ? committed : generated).filePath(row.file), row.bytes));
        const QStringList expected = row.expected.isEmpty() ? QStringList() : QStringList{row.expected};
        EXPECT_EQ(Differences(QDir(committed.path()), QDir(generated.path())), expected);
    }
}

} // namespace
