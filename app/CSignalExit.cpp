#include "app/CSignalExit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes to: [0] read by the notifier, [1] written.
int Pipe[2] = {-1, -1};

// Async-signal-safe: one write, errno kept for the code it interrupted.
void OnSignal(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(Pipe[1], &number, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

CSignalExit::CSignalExit(QObject* parent) : QObject(parent)
{
    if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the signals keep their default action
    Notifier = std::make_unique<QSocketNotifier>(Pipe[0], QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &CSignalExit::OnPipeReadable);
    SetHandler(&OnSignal);
}

CSignalExit::~CSignalExit()
{
    if (!Notifier)
        return;
    SetHandler(SIG_DFL);
    Notifier.reset();
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    Pipe[0] = Pipe[1] = -1;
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
