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

} // namespace

CCommandLine::CCommandLine(const QStringList& arguments)
{
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QCommandLineParser parser;
    // "-x.zvg" is one unknown option, not five, as Qt's own "-style" is one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(LoadMessage(StringId::CommandLineDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, LoadMessage(StringId::HelpOption));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     LoadMessage(StringId::VersionOption));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("game"), LoadMessage(StringId::GameArgument),
                                 LoadMessage(StringId::GameArgumentSyntax));
    const bool parsed = parser.parse(arguments);
    const QStringList games = parser.positionalArguments();
    if (parser.isSet(help)) {
        Asked = Request::Help;
        // Qt names the program only once an application object exists.
        Text = parser.helpText();
        Text.replace(0, Text.indexOf(QLatin1Char('\n')), LoadMessage(StringId::Usage).arg(program));
    } else if (parser.isSet(version)) {
        Asked = Request::Version;
        Text = VersionText();
    } else if (!parsed || games.size() > 1) {
        Asked = Request::Error;
        const QString mistake = parsed ? LoadMessage(StringId::OneGameOnly) : parser.errorText();
        Text = LoadMessage(StringId::TryHelp).arg(program, mistake);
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
    return Asked == Request::Error ? kUsageError : 0;
}

void CCommandLine::Print() const
{
    std::fputs(Text.toLocal8Bit().constData(), Asked == Request::Error ? stderr : stdout);
}
