// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CCommandLine.h"

#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;
const QString kEndOfOptions = QStringLiteral("--");

QString VersionText()
{
    return LoadString(StringId::AppTitle) + QLatin1Char(' ') + QLatin1String(Deployment::Version) + QLatin1Char('\n')
           + LoadMessage(StringId::Licence);
}

// One line of the help: the names in a column, then what they do.
QString HelpLine(const QString& names, int messageId)
{
    // Padding only, never cutting: "-h, --help" (10 characters) gets 5 spaces, "-v, --version"
    // (13) gets 2; a name of 15 or more runs straight into its text.
    constexpr int kNameColumn = 15;
    return QStringLiteral("  ") + names.leftJustified(kNameColumn) + LoadMessage(messageId) + QLatin1Char('\n');
}

// All in the interface language, so none of Qt's own texts in it.
QString HelpText(const QString& program)
{
    return LoadMessage(StringId::Usage).arg(program) + QLatin1Char('\n') + LoadMessage(StringId::CommandLineDescription)
           + QStringLiteral("\n\n") + LoadMessage(StringId::OptionsHeading) + QLatin1Char('\n')
           + HelpLine(QStringLiteral("-h, --help"), StringId::HelpOption)
           + HelpLine(QStringLiteral("-v, --version"), StringId::VersionOption) + QLatin1Char('\n')
           + LoadMessage(StringId::ArgumentsHeading) + QLatin1Char('\n')
           + HelpLine(LoadMessage(StringId::GameArgumentName), StringId::GameArgument);
}

// The options Qt's application object takes out of the command line itself
// (with one dash or two), those with a value and those without: the line is
// judged before Qt starts, so that a mistake is told with or without a
// display.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),      QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),         QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),          QStringLiteral("session"),
    QStringLiteral("display"),       QStringLiteral("name"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
};
const QStringList kQtFlags = {
    QStringLiteral("reverse"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
    QStringLiteral("sync"),    QStringLiteral("widgetcount"), QStringLiteral("testability"),
};

} // namespace

CCommandLine::CCommandLine(const QStringList& arguments)
{
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QStringList games;
    QString unknown;
    bool wantsHelp = false;
    bool wantsVersion = false;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            games << argument;
        } else if (argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            wantsHelp = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            wantsVersion = true;
        } else {
            const QString name =
                argument.mid(argument.startsWith(kEndOfOptions) ? 2 : 1).section(QLatin1Char('='), 0, 0);
            if (kQtOptionsWithValue.contains(name))
                i += argument.contains(QLatin1Char('=')) ? 0 : 1; // the value is Qt's too
            else if (!kQtFlags.contains(name) && unknown.isEmpty())
                unknown = argument; // named as typed, "-x.zvg" whole
        }
    }
    if (wantsHelp) {
        Asked = ERequest::Help;
        Text = HelpText(program);
    } else if (wantsVersion) {
        Asked = ERequest::Version;
        Text = VersionText();
    } else if (!unknown.isEmpty() || games.size() > 1) {
        Asked = ERequest::Error;
        const QString mistake =
            unknown.isEmpty() ? LoadMessage(StringId::OneGameOnly) : LoadMessage(StringId::UnknownOption).arg(unknown);
        Text = LoadMessage(StringId::TryHelp).arg(program, mistake);
    } else {
        GamePath = games.value(0);
    }
}

int CCommandLine::QtArgumentCount(const QStringList& arguments)
{
    // The index of "--" equals the number of arguments before it: for {"zuvaltrin", "-style", "x",
    // "--", "-a.zvg"} it is 3. Without "--" indexOf gives -1 and all of them count.
    const qsizetype end = arguments.indexOf(kEndOfOptions);
    return static_cast<int>(end < 0 ? arguments.size() : end);
}

int CCommandLine::ExitStatus() const
{
    return Asked == ERequest::Error ? kUsageError : 0;
}

void CCommandLine::Print() const
{
    // Converted to the locale's encoding for the terminal. Nothing is appended, so a final line
    // feed has to be in the text itself.
    std::fputs(Text.toLocal8Bit().constData(), Asked == ERequest::Error ? stderr : stdout);
}
