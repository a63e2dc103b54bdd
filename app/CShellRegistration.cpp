// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CShellRegistration.h"

#include "framework/BoundedRead.h"
#include "framework/CheckedWrite.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

// Also the icon's name, as the desktop entry and the file type give it.
const QString kAppId = QStringLiteral("org.zuvaltrin.Zuvaltrin");

QString DesktopFile()
{
    return QStringLiteral("applications/%1.desktop").arg(kAppId);
}

QString MimeFile()
{
    return QStringLiteral("mime/packages/%1.xml").arg(kAppId);
}

// The shipped files and an entry written earlier are a few kilobytes.
constexpr qint64 kMaxEntrySize = 1 << 20;

// A file the program carries.
QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file in the user's folders, which anyone may have replaced.
QByteArray ReadAll(const QString& path)
{
    return ReadWholeFile(path, kMaxEntrySize).value_or(QByteArray());
}

// False with the file and the reason in `error`.
bool WriteAll(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason = LoadMessage(StringId::FolderNotMade);
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileReplacing(path, bytes, &reason))
        return true;
    if (error)
        *error = LoadMessage(StringId::FileAndReason).arg(path, reason);
    return false;
}

// Why no desktop entry can name `program`, or nothing. A line feed or
// another control character would break the entry's lines apart (and could
// add keys of its own); GLib refuses an Exec line with a per cent sign in
// quotes, doubled or not; and a name that is not UTF-8 (read with its bad
// bytes replaced, or not at all) can't be written in the UTF-8 entry.
std::optional<QString> UnregistrableReason(const QString& program)
{
    if (std::any_of(program.begin(), program.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return LoadMessage(StringId::ControlCharacterInPath);
    if (program.contains(QLatin1Char('%')))
        return LoadMessage(StringId::ProgramPathPercent);
    if (program.isEmpty() || program.contains(QChar::ReplacementCharacter))
        return LoadMessage(StringId::ProgramPathNotText);
    return std::nullopt;
}

// One argument of an Exec line: quoted, with the characters that stay
// special inside quotes escaped, then escaped once more as a desktop-entry
// string, where a backslash is written twice.
QString QuoteExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A desktop-entry string: a backslash is written twice.
QString EntryString(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The value of `key` in `entry`, its string escapes undone; none without it.
std::optional<QString> EntryValue(const QString& entry, const QString& key)
{
    for (const QString& line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('='))) {
            QString value = line.mid(key.size() + 1);
            return value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        }
    return std::nullopt;
}

// The program an entry of ours names: its TryExec, or for an entry written
// before there was one the quoted first argument of its Exec line.
QString EntryProgram(const QString& entry)
{
    if (const std::optional<QString> program = EntryValue(entry, QStringLiteral("TryExec")))
        return *program;
    const QString exec = EntryValue(entry, QStringLiteral("Exec")).value_or(QString());
    if (!exec.startsWith(QLatin1Char('"')))
        return exec.section(QLatin1Char(' '), 0, 0);
    QString program;
    for (qsizetype i = 1; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size())
            ++i;
        program += exec[i];
    }
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Starts a cache tool with fixed arguments, never through a shell, and
// does not wait for it: the first window should not. A missing tool is
// skipped.
void RunTool(const QString& name, const QString& folder)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {folder});
}

} // namespace

CShellRegistration::CShellRegistration(const QString& dataHome, const QString& program,
                                       const QStringList& systemDataDirs)
    : DataHome(dataHome), Program(program), SystemDataDirs(systemDataDirs)
{
}

CShellRegistration CShellRegistration::ForCurrentUser()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList systemDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    systemDirs.removeAll(dataHome);
    return CShellRegistration(dataHome, QCoreApplication::applicationFilePath(), systemDirs);
}

QString CShellRegistration::DesktopEntry() const
{
    QString entry = QString::fromUtf8(ReadResource(QStringLiteral(":/desktop/%1.desktop").arg(kAppId)));
    // The shipped line is "Exec=zuvaltrin %f"; only the program is replaced.
    static const QRegularExpression execProgram(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = execProgram.match(entry);
    if (match.hasMatch())
        entry.replace(match.capturedStart(1), match.capturedLength(1), QuoteExecArgument(Program));
    // The menu leaves the entry out once the program is gone.
    static const QRegularExpression tryExec(QStringLiteral("^TryExec=(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch tried = tryExec.match(entry);
    if (tried.hasMatch())
        entry.replace(tried.capturedStart(1), tried.capturedLength(1), EntryString(Program));
    return entry;
}

bool CShellRegistration::SystemEntryExists() const
{
    return std::any_of(SystemDataDirs.begin(), SystemDataDirs.end(),
                       [](const QString& share) { return QDir(share).exists(DesktopFile()); });
}

bool CShellRegistration::EntryBesideProgram() const
{
    return QDir(QFileInfo(Program).absolutePath() + QStringLiteral("/../share")).exists(DesktopFile());
}

bool CShellRegistration::IsRegistered() const
{
    // An entry of the system's must not be shadowed by one of the user's.
    if (SystemEntryExists() || EntryBesideProgram())
        return true;
    const QDir home(DataHome);
    return ReadAll(home.filePath(DesktopFile())) == DesktopEntry().toUtf8() && home.exists(MimeFile());
}

bool CShellRegistration::Update(QString* error) const
{
    if (SystemEntryExists())
        return RemoveOwnEntry(false, error);
    if (EntryBesideProgram())
        return RemoveOwnEntry(true, error);
    return IsRegistered() || Register(error);
}

bool CShellRegistration::RemoveOwnEntry(bool onlyStale, QString* error) const
{
    const QDir home(DataHome);
    const QString path = home.filePath(DesktopFile());
    const QString entry = QString::fromUtf8(ReadAll(path));
    // A file of another's making, or one we can't read, is left alone.
    if (!entry.contains(QLatin1String("\nX-Zuvaltrin-FileTypeId=")))
        return true;
    if (onlyStale && QFileInfo(EntryProgram(entry)).isFile())
        return true;
    QFile file(path);
    if (!file.remove()) {
        if (error)
            *error = LoadMessage(StringId::FileAndReason).arg(path, file.errorString());
        return false;
    }
    // The file type goes too where it is ours as written.
    const QString type = home.filePath(MimeFile());
    if (ReadAll(type) == ReadResource(QStringLiteral(":/desktop/%1.xml").arg(kAppId)))
        QFile::remove(type);
    RefreshCaches();
    return true;
}

bool CShellRegistration::Register(QString* error) const
{
    if (const std::optional<QString> reason = UnregistrableReason(Program)) {
        if (error)
            *error = *reason;
        return false;
    }
    // The desktop entry comes last: while it is missing, the next start
    // tries again.
    const QDir home(DataHome);
    const bool written =
        WriteAll(home.filePath(MimeFile()), ReadResource(QStringLiteral(":/desktop/%1.xml").arg(kAppId)), error)
        && WriteIcons(error) && WriteAll(home.filePath(DesktopFile()), DesktopEntry().toUtf8(), error);
    RefreshCaches();
    return written;
}

bool CShellRegistration::WriteIcons(QString* error) const
{
    // The built-in icon 128 in every size, named "128-<size>.png".
    const QDir icons(QStringLiteral(":/icon"));
    for (const QString& name : icons.entryList({QStringLiteral("128-*.png")}, QDir::Files)) {
        const QString size = QFileInfo(name).completeBaseName().section(QLatin1Char('-'), 1);
        const QString target = QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId);
        if (!WriteAll(QDir(DataHome).filePath(target), ReadResource(icons.filePath(name)), error))
            return false;
    }
    return true;
}

void CShellRegistration::RefreshCaches() const
{
    RunTool(QStringLiteral("update-mime-database"), QDir(DataHome).filePath(QStringLiteral("mime")));
    RunTool(QStringLiteral("update-desktop-database"), QDir(DataHome).filePath(QStringLiteral("applications")));
}
