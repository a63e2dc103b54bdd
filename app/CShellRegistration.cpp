#include "app/CShellRegistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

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

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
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

// Runs a cache tool with fixed arguments, never through a shell; a missing
// tool is skipped.
void RunTool(const QString& name, const QString& folder)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return;
    QProcess process;
    process.start(tool, {folder});
    process.waitForFinished(5000);
}

} // namespace

CShellRegistration::CShellRegistration(const QString& dataHome, const QString& program)
    : DataHome(dataHome), Program(program)
{
}

CShellRegistration CShellRegistration::ForCurrentUser()
{
    return CShellRegistration(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QCoreApplication::applicationFilePath());
}

QString CShellRegistration::DesktopEntry() const
{
    QString entry = QString::fromUtf8(ReadAll(QStringLiteral(":/desktop/%1.desktop").arg(kAppId)));
    // The shipped line is "Exec=zuvaltrin %f"; only the program is replaced.
    static const QRegularExpression execProgram(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = execProgram.match(entry);
    if (match.hasMatch())
        entry.replace(match.capturedStart(1), match.capturedLength(1), QuoteExecArgument(Program));
    return entry;
}

bool CShellRegistration::IsRegistered() const
{
    const QDir installedShare(QFileInfo(Program).absolutePath() + QStringLiteral("/../share"));
    if (installedShare.exists(DesktopFile()))
        return true;
    const QDir home(DataHome);
    return ReadAll(home.filePath(DesktopFile())) == DesktopEntry().toUtf8() && home.exists(MimeFile());
}

bool CShellRegistration::Register() const
{
    // The desktop entry comes last: while it is missing, the next start
    // tries again.
    const QDir home(DataHome);
    const bool written = WriteAll(home.filePath(MimeFile()), ReadAll(QStringLiteral(":/desktop/%1.xml").arg(kAppId)))
                         && WriteIcons()
                         && WriteAll(home.filePath(DesktopFile()), DesktopEntry().toUtf8());
    RefreshCaches();
    return written;
}

bool CShellRegistration::WriteIcons() const
{
    // The built-in icon 128 in every size, named "128-<size>.png".
    const QDir icons(QStringLiteral(":/icon"));
    for (const QString& name : icons.entryList({QStringLiteral("128-*.png")}, QDir::Files)) {
        const QString size = QFileInfo(name).completeBaseName().section(QLatin1Char('-'), 1);
        const QString target = QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size, kAppId);
        if (!WriteAll(QDir(DataHome).filePath(target), ReadAll(icons.filePath(name))))
            return false;
    }
    return true;
}

void CShellRegistration::RefreshCaches() const
{
    RunTool(QStringLiteral("update-mime-database"), QDir(DataHome).filePath(QStringLiteral("mime")));
    RunTool(QStringLiteral("update-desktop-database"), QDir(DataHome).filePath(QStringLiteral("applications")));
}
