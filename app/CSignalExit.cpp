// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CSignalExit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler can reach nothing but these. The pipe: [0] read by the
// notifier, [1] written by the handler.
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

} // namespace

CSignalExit::CSignalExit(QObject* parent) : QObject(parent)
{
    Pending = 0;
    if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their action
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // Whoever started us ignored it on purpose (nohup, a job control
        // shell's background job): it is not ours to end the run on.
        if (::sigaction(kSignals[i], nullptr, &Previous[i]) != 0 || Previous[i].sa_handler == SIG_IGN)
            continue;
        Caught[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

CSignalExit::~CSignalExit()
{
    if (Pipe[0] < 0)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (Caught[i])
            ::sigaction(kSignals[i], &Previous[i], nullptr);
    }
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

int CSignalExit::SignalledDescriptor() const
{
    return Pipe[0];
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
