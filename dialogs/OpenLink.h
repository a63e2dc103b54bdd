// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

// Receives the code of one attempt to open a link, once.
using LinkOpened = std::function<void(int code)>;

// How a link reaches the desktop: the opener program, started with an
// argument list, whose status is awaited without blocking; where it can't be
// found, the desktop's own handler, which can only say whether it took the
// link. Tests put their own steps in.
struct LinkLauncher
{
    std::function<void(const QString& program, const QStringList& arguments, LinkOpened done)> Run;
    std::function<bool(const QUrl& url)> OpenUrl;
};

// Codes above this one mean the link was opened.
constexpr int kLinkOpenedAbove = 32;
constexpr int kLinkOpened = 33;

// "xdg-open" through RunLinkOpener, and the desktop's default handler.
LinkLauncher DesktopLinkLauncher();

// Opens an http, https or mailto target; anything else is refused (5, as
// access denied; 2 for a target that is no URL at all). `done` gets the
// code, at once for a refused target, else when the opener has answered.
// On failure the code says why: 31 no handler found, 2 file or program
// missing, 5 no permission, any other code an unknown error.
void OpenLink(const QString& target, const LinkLauncher& launcher, LinkOpened done);

// How long an opener may take to report a failure.
constexpr int kOpenerWaitMilliseconds = 3000;

// Starts `program` (looked up on PATH) with `arguments`, never through a
// shell, with the null device for its input and output, and hands `done`
// what happened as a code, from the event loop. A
// program still running after `waitMilliseconds` counts as opened: it is
// the browser itself, and tidies up after itself when it ends.
void RunLinkOpener(const QString& program, const QStringList& arguments, LinkOpened done,
                   int waitMilliseconds = kOpenerWaitMilliseconds);

// The message for a failure code ("Unknown Error (7) occurred." for a code
// without one of its own), and the whole text of the error box.
QString OpenErrorMessage(int code);
QString OpenErrorText(int code);
// A warning box with that text over `parent`.
void ShowOpenError(int code, QWidget* parent);
