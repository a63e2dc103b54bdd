// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/OpenLink.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>
#include <utility>

namespace {

// These values double as keys of Messages(), so a change here also changes the text shown.
// kUnknownFailure has no entry there and ends up as "Unknown Error (-1) occurred."
constexpr int kNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
constexpr int kUnknownFailure = -1;

// Built on the first call and kept for the whole run. OpenErrorMessage decodes the texts as
// Latin-1, so they must stay within that character set.
const std::map<int, const char*>& Messages()
{
    static const std::map<int, const char*> messages = {
        {0, "The operating system is out\nof memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied\naccess to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred. "},
        {27, "The filename association is\nincomplete or invalid."},
        {28, "The DDE transaction could not\nbe completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        {31, "There is no application associated\nwith the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
    };
    return messages;
}

bool IsOpenableScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// The opener's exit status: 2 a file is missing, 3 a needed tool is
// missing, 4 the action failed (no handler took it).
int ExitCode(int status)
{
    // Statuses 3 and 4 both end in the message for 31. Any other failure keeps its number: 1 stays
    // 1 and reads "Unknown Error (1) occurred."
    switch (status) {
    case 0: return kLinkOpened;
    case 3:
    case 4: return kNoAssociation;
    default: return status;
    }
}

// Why `program` didn't start: no such file on PATH, or one that may not
// be run.
int StartFailure(const QString& program)
{
    // An absolute path gets a single empty folder, so the loop runs once on `program` itself.
    // Empty PATH entries are skipped, which leaves an empty folder with that one meaning.
    const QStringList folders = QDir::isAbsolutePath(program)
                                    ? QStringList{QString()}
                                    : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QFileInfo file(folder.isEmpty() ? program : QDir(folder).filePath(program));
        // The first regular file of that name decides and later folders are not looked at. If it
        // is executable, the start failed for a reason not known here.
        if (file.isFile())
            return file.isExecutable() ? kUnknownFailure : kAccessDenied;
    }
    return kNotFound;
}

} // namespace

LinkLauncher DesktopLinkLauncher()
{
    // The wrapper leaves out the fourth argument, so the default wait of kOpenerWaitMilliseconds
    // applies.
    return {[](const QString& program, const QStringList& arguments, LinkOpened done) {
                RunLinkOpener(program, arguments, std::move(done));
            },
            [](const QUrl& url) { return QDesktopServices::openUrl(url); }};
}

void OpenLink(const QString& target, const LinkLauncher& launcher, LinkOpened done)
{
    const QUrl url(target, QUrl::StrictMode);
    if (target.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return done(kNotFound);
    if (!IsOpenableScheme(url.scheme().toLower()))
        return done(kAccessDenied);
    // The desktop's own handler starts its opener detached and can't tell
    // a failure: it is asked only where our opener is missing.
    auto openUrl = launcher.OpenUrl;
    // The callback may run long after this function has returned, so it holds its own copies of
    // the URL and the handler. openUrl is called only for code 2; if it declines, the 2 is passed
    // on.
    launcher.Run(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)},
                 [url, openUrl, done = std::move(done)](int code) {
                     done(code == kNotFound && openUrl(url) ? kLinkOpened : code);
                 });
}

void RunLinkOpener(const QString& program, const QStringList& arguments, LinkOpened done, int waitMilliseconds)
{
    // The process belongs to the application, so a dialog closed meanwhile
    // never kills a browser that is still starting.
    auto* process = new QProcess(QCoreApplication::instance());
    auto report = std::make_shared<LinkOpened>(std::move(done));
    const auto once = [report](int code) {
        if (*report)
            std::exchange(*report, nullptr)(code);
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, once](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         once(StartFailure(program));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process, [process, once](int exitCode, QProcess::ExitStatus status) {
        once(status == QProcess::NormalExit ? ExitCode(exitCode) : kUnknownFailure);
        process->deleteLater();
    });
    QTimer::singleShot(waitMilliseconds, process, [once] { once(kLinkOpened); });
    process->setProgram(program);
    process->setArguments(arguments);
    // Nothing of the opener's (or of a browser it becomes) is read: its
    // output would pile up here, and a browser would share our pipe.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
}

QString OpenErrorMessage(int code)
{
    const auto found = Messages().find(code);
    if (found != Messages().end())
        return QString::fromLatin1(found->second);
    return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
}

QString OpenErrorText(int code)
{
    return QStringLiteral("Unable to open hyperlink:\n\n") + OpenErrorMessage(code);
}

void ShowOpenError(int code, QWidget* parent)
{
    QMessageBox::warning(parent, LoadString(StringId::AppTitle), OpenErrorText(code));
}
