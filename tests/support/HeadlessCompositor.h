#pragma once

#include <QString>
#include <QTemporaryDir>

// A Wayland compositor of a test's own: Debian's weston with its headless backend (no screen, no
// input), on a socket in a private runtime folder. Made before the application object, since the
// platform connects as that is made. weston leads a process group of its own, which goes with
// this object and, should the test die first, with the test's process.
class HeadlessCompositor
{
public:
    HeadlessCompositor() = default;
    ~HeadlessCompositor();
    HeadlessCompositor(const HeadlessCompositor &) = delete;
    HeadlessCompositor &operator=(const HeadlessCompositor &) = delete;

    // Starts weston and waits until its socket takes connections; false, with why(), when weston
    // is not installed, did not start or did not answer in time.
    bool start(int timeoutMs = 30000);
    // Ends weston and everything in its group; waits until it has gone.
    void stop();

    bool running() const { return m_pid > 0; }
    qint64 processId() const { return m_pid; }
    // Absolute: WAYLAND_DISPLAY may name it so, whatever $XDG_RUNTIME_DIR the client has.
    QString socketPath() const;
    QString why() const { return m_why; }
    // What weston wrote to its log.
    QString log() const;

private:
    QTemporaryDir m_runtime;
    QString m_socketName;
    qint64 m_pid = 0;
    QString m_why;
};
