/*
 * Carries a signal out of its handler into the event loop through a non-blocking pipe. The handler
 * writes the signal number as one byte, a socket notifier on the read end wakes the loop, and the
 * connected lambda empties the pipe and calls the receiver. Pipe, notifier and connection are
 * shared by the whole process; a later call reuses the first two and replaces the connection.
 */
#include "process/QuitSignals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace QuitSignals {

namespace {

int g_pipe[2] = {-1, -1};
QPointer<QSocketNotifier> g_notifier;
QMetaObject::Connection g_connection;

// Only writes a byte: a signal may interrupt anything, so the work is left to the event loop.
void onSignal(int signo)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    // A full pipe drops the byte instead of blocking; those already in it still wake the loop.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void Install(QObject *context, std::function<void()> quit)
{
    Install(context, std::function<void(int)>([quit = std::move(quit)](int) { quit(); }));
}

void Install(QObject *context, std::function<void(int signo)> quit)
{
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction sa = {};
        sa.sa_handler = &onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (const int signo : {SIGTERM, SIGINT, SIGHUP}) {
            // A signal ignored by whoever started the program stays ignored (nohup).
            struct sigaction old = {};
            if (::sigaction(signo, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
                continue;
            ::sigaction(signo, &sa, nullptr);
        }
    }
    // The notifier belongs to the application object and goes with it; the pointer is then null
    // and a new one is made on the same pipe.
    if (!g_notifier)
        g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::disconnect(g_connection);
    g_connection = QObject::connect(g_notifier.data(), &QSocketNotifier::activated, g_notifier.data(),
                                    [receiver = QPointer<QObject>(context), quit = std::move(quit),
                                     done = false]() mutable {
                                        unsigned char bytes[64];
                                        int first = 0;
                                        ssize_t n;
                                        // Read until empty, or the notifier would fire again for
                                        // the rest. SIGINT followed by SIGTERM reports SIGINT; no
                                        // signal has number 0, so 0 means nothing was read.
                                        while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) {
                                            if (first == 0)
                                                first = bytes[0];
                                        }
                                        // Later signals find the program already closing.
                                        if (receiver && first != 0 && !std::exchange(done, true))
                                            quit(first);
                                    });
}

} // namespace QuitSignals
