#pragma once

#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

// How a link reaches the desktop: first its default handler, then, if that
// fails, an opener program started with an argument list. Both return the
// codes of OpenLink. Tests put their own steps in.
struct SLinkLauncher
{
    std::function<bool(const QUrl& url)> OpenUrl;
    std::function<int(const QString& program, const QStringList& arguments)> Run;
};

// Codes above this one mean the link was opened.
constexpr int kLinkOpenedAbove = 32;
constexpr int kLinkOpened = 33;

// The desktop's default handler and "xdg-open" as the fallback.
SLinkLauncher DesktopLinkLauncher();

// Opens an http, https or mailto target; anything else is refused (5, as
// access denied; 2 for a target that is no URL at all). On failure the
// code says why: 31 no handler found, 2 file or program missing, 5 no
// permission, any other code an unknown error.
int OpenLink(const QString& target, const SLinkLauncher& launcher);

// How long an opener may take to report a failure.
constexpr int kOpenerWaitMilliseconds = 3000;

// Runs `program` (looked up on PATH) with `arguments`, never through a
// shell, and maps what happened to a code. A program still running after
// `waitMilliseconds` counts as opened: it is the browser itself.
int RunLinkOpener(const QString& program, const QStringList& arguments,
                  int waitMilliseconds = kOpenerWaitMilliseconds);

// The message for a failure code ("Unknown Error (7) occurred." for a code
// without one of its own), and the whole text of the error box.
QString OpenErrorMessage(int code);
QString OpenErrorText(int code);
// A warning box with that text over `parent`.
void ShowOpenError(int code, QWidget* parent);
