/*
 * Turns Unix signals into a Qt signal through a socket pair: the handler writes a byte to one end,
 * and a notifier on the other wakes the event loop, where readSignal emits terminationRequested.
 */
#include "ZylTerminationWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Static because a signal handler receives no object; the pair is made once and reused by a later
// watcher.
int signalPipe[2] = {-1, -1};
const int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only async-signal-safe work here: one byte down the pipe.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

ZylTerminationWatcher::ZylTerminationWatcher(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ZylTerminationWatcher::readSignal);

    // Handlers are installed last, so without a socket pair the signals keep their previous
    // effect.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : watchedSignals)
        sigaction(sig, &action, nullptr);
}

ZylTerminationWatcher::~ZylTerminationWatcher()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : watchedSignals)
        sigaction(sig, &action, nullptr);
}

void ZylTerminationWatcher::readSignal()
{
    // One byte per activation: two pending signals give two requests.
    char byte;
    if (::read(signalPipe[1], &byte, 1) > 0)
        emit terminationRequested();
}
