#include "app/CCommandLine.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;
const QString kEndOfOptions = QStringLiteral("--");

QString VersionText()
{
    return LoadString(StringId::AppTitle) + QStringLiteral(" " ZV_VERSION "\n"
        "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace

CCommandLine::CCommandLine(const QStringList& arguments)
{
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QCommandLineParser parser;
    // "-x.zvg" is one unknown option, not five, as Qt's own "-style" is one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Zuvaltrin: line up five balls of one colour on a 9 × 9 board."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and the licence and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("game"),
                                 QStringLiteral("The saved game (*.zvg) to open; after \"--\" also a name "
                                                "that begins with a dash."),
                                 QStringLiteral("[game]"));
    const bool parsed = parser.parse(arguments);
    const QStringList games = parser.positionalArguments();
    if (parser.isSet(help)) {
        Asked = Request::Help;
        // Qt names the program only once an application object exists.
        Text = parser.helpText();
        Text.replace(0, Text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options] [game]").arg(program));
    } else if (parser.isSet(version)) {
        Asked = Request::Version;
        Text = VersionText();
    } else if (!parsed || games.size() > 1) {
        Asked = Request::Error;
        const QString mistake = parsed ? QStringLiteral("Only one saved game can be opened.") : parser.errorText();
        Text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, mistake);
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
