// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/Resources.h"

#include "resources/ResourceIds.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

// strings.txt, menus.txt and dialogs.txt hold one "<id><TAB><text>" line per string, UTF-8, with
// \n, \t and \\ standing for a line feed, a tab and a backslash.
QString Unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        // The pair is consumed together, so an escaped backslash followed by 'n' stays a backslash
        // and an 'n' instead of turning into a line feed. Any letter other than 'n' and 't' stands
        // for itself.
        const QChar next = text[++i];
        result += next == QLatin1Char('n') ? QLatin1Char('\n') : next == QLatin1Char('t') ? QLatin1Char('\t') : next;
    }
    return result;
}

void ReadStringFile(const QString& path, QHash<int, QString>& table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        // Skips lines without a tab, with nothing before it, or with no number there. Only the
        // first tab separates, so later ones remain in the text.
        if (tab > 0 && ok)
            table.insert(id, Unescape(QStringView(line).mid(tab + 1)));
    }
}

QHash<int, QString> ReadTextFile(const QString& path)
{
    QHash<int, QString> table;
    ReadStringFile(path, table);
    return table;
}

// The built-in texts, then what the build's packager supplied (the links).
QHash<int, QString> ReadStringTable()
{
    QHash<int, QString> table;
    ReadStringFile(QStringLiteral(":/text/strings.txt"), table);
    // Read second on purpose: insert replaces an existing entry, so an id found in both files
    // takes its text from this one.
    ReadStringFile(QStringLiteral(":/text/deployment.txt"), table);
    return table;
}

} // namespace

QString LoadString(int id)
{
    // Read once, at the first call, and kept for the life of the program. An unknown id gives a
    // null string.
    static const QHash<int, QString> table = ReadStringTable();
    return table.value(id);
}

QString LoadLanguageString(int base, int language)
{
    return LoadString(ForLanguage(base, language));
}

QString LoadStringField(int id, int field)
{
    // Splitting happens after unescaping, so the fields are separated by \n in the file; `field`
    // counts from 0, and one past the last gives a null string.
    const QStringList fields = LoadString(id).split(QLatin1Char('\n'));
    return field < fields.size() ? fields[field] : QString();
}

QString LoadMenuText(int id)
{
    static const QHash<int, QString> table = ReadTextFile(QStringLiteral(":/text/menus.txt"));
    return table.value(id);
}

QString LoadDialogText(int id)
{
    static const QHash<int, QString> table = ReadTextFile(QStringLiteral(":/text/dialogs.txt"));
    return table.value(id);
}

QString LoadHelpText(int language)
{
    // Indexed by the language number, so the order must match the Language values, with one code
    // for each number below Language::Count.
    static constexpr const char* kCodes[] = {"ru", "en", "de"};
    if (language < 0 || language >= Language::Count)
        return {};
    QFile file(QStringLiteral(":/text/help-%1.txt").arg(QLatin1String(kCodes[language])));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray LoadWave(int id)
{
    QFile file(QStringLiteral(":/wave/%1.wav").arg(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
