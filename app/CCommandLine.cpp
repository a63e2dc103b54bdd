// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CCommandLine.h"

#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <QCommandLineParser>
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

QString Mistake(const QCommandLineParser& parser, bool parsed)
{
    if (parsed)
        return LoadMessage(StringId::OneGameOnly);
    const QStringList unknown = parser.unknownOptionNames();
    return unknown.isEmpty() ? parser.errorText() : LoadMessage(StringId::UnknownOption).arg(unknown.first());
}

} // namespace

CCommandLine::CCommandLine(const QStringList& arguments)
{
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QCommandLineParser parser;
    // "-x.zvg" is one unknown option, not five, as Qt's own "-style" is one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    const bool parsed = parser.parse(arguments);
    const QStringList games = parser.positionalArguments();
    if (parser.isSet(help)) {
        Asked = ERequest::Help;
        Text = HelpText(program);
    } else if (parser.isSet(version)) {
        Asked = ERequest::Version;
        Text = VersionText();
    } else if (!parsed || games.size() > 1) {
        Asked = ERequest::Error;
        Text = LoadMessage(StringId::TryHelp).arg(program, Mistake(parser, parsed));
    } else {
        GamePath = games.value(0);
    }
}

int CCommandLine::QtArgumentCount(const QStringList& arguments)
{
    const qsizetype end = arguments.indexOf(kEndOfOptions);
    return static_cast<int>(end < 0 ? arguments.size() : end);
}

int CCommandLine::ExitStatus() const
{
    return Asked == ERequest::Error ? kUsageError : 0;
}

void CCommandLine::Print() const
{
    std::fputs(Text.toLocal8Bit().constData(), Asked == ERequest::Error ? stderr : stdout);
}
