// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSignalExit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes to: [0] read by the notifier, [1] written.
int Pipe[2] = {-1, -1};
// The last signal's number; 0 until one comes.
volatile sig_atomic_t Pending = 0;

// Async-signal-safe: one store, one write, errno kept for the code it
// interrupted.
void OnSignal(int signal)
{
    const int saved = errno;
    Pending = signal;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(Pipe[1], &number, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

timespec Span(std::chrono::nanoseconds span)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    timespec result = {};
    result.tv_sec = seconds.count();
    result.tv_nsec = (span - seconds).count();
    return result;
}

} // namespace

CSignalExit::CSignalExit(QObject* parent) : QObject(parent)
{
    Pending = 0;
    if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action
    SetHandler(&OnSignal);
}

CSignalExit::~CSignalExit()
{
    if (Pipe[0] < 0)
        return;
    SetHandler(SIG_DFL);
    Notifier.reset();
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    Pipe[0] = Pipe[1] = -1;
}

void CSignalExit::Watch()
{
    if (Pipe[0] < 0 || Notifier)
        return;
    // A signal that came before is still in the pipe: the notifier reports
    // it at the first turn of an event loop.
    Notifier = std::make_unique<QSocketNotifier>(Pipe[0], QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &CSignalExit::OnPipeReadable);
}

bool CSignalExit::Requested()
{
    return Pending != 0;
}

bool CSignalExit::SleepUntil(TimePoint moment) const
{
    // The pipe is only looked at, not read: the main loop still gets the
    // signal once the animation has given up.
    pollfd watched{Pipe[0], POLLIN, 0};
    for (TimePoint now = Now(); now < moment && !Requested(); now = Now()) {
        const timespec left = Span(moment - now);
        if (::ppoll(&watched, Pipe[0] < 0 ? 0 : 1, &left, nullptr) > 0)
            return false;
    }
    return !Requested();
}

void CSignalExit::OnPipeReadable()
{
    unsigned char number = 0;
    int last = 0;
    while (::read(Pipe[0], &number, 1) == 1)
        last = number;
    if (last == 0)
        return;
    QCoreApplication::exit(0);
    emit Received(last);
}
