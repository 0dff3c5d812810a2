#pragma once

#include "process/DOSThread.h"
#include "process/RunBudget.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// Whether the hardware encoders a session's commands name work on this computer: each is tried
// once with a tiny generated clip (HardwareEncoders::TrialArguments), a few at a time in the
// probes' share of the session's budget, and what came of it is kept for the session's life.
// Several askers of one encoder share its one trial. Keyed by the executable that runs it.
class HardwareEncoderTrials : public QObject
{
    Q_OBJECT
public:
    enum class Verdict { Untried, Trying, Works, Fails };
    struct Result
    {
        Verdict verdict = Verdict::Untried;
        QString reason; // Fails: what ffmpeg said (may be empty when it said nothing)
        bool decided() const { return verdict == Verdict::Works || verdict == Verdict::Fails; }
    };

    // Trials run at once at most.
    static constexpr int kAtOnce = 3;

    explicit HardwareEncoderTrials(RunBudget &runs, QObject *parent = nullptr);
    ~HardwareEncoderTrials() override;

    // What is known of `encoder` as `program` (an executable found, or a command's first word)
    // runs it.
    Result result(const QString &program, const QString &encoder) const;
    // Starts the trials of those of `encoders` not tried yet; true when every one is decided.
    bool request(const QString &program, const QStringList &encoders);
    // As request(), and `then` runs once (from the event loop) when the last of them is decided,
    // unless `receiver` has gone (none: nothing runs); false, and nothing is kept, when all are
    // decided already.
    bool whenDecided(const QString &program, const QStringList &encoders, QObject *receiver, std::function<void()> then);
    // The encoders of `program` that passed their trials, in the order they were decided.
    QStringList working(const QString &program) const;
    // How many trials have been run.
    int runsStarted() const { return m_runsStarted; }
    // Kills the trials running; none starts any more.
    void stop();

signals:
    // `encoder`'s trial with `program` has ended (result() tells how).
    void decided(const QString &program, const QString &encoder);

private:
    struct Pending
    {
        QString program;
        QString encoder;
    };
    struct Running
    {
        QString program;
        QString encoder;
        RunBudget::Slot slot;
        QStringList pieces;
        DOSThreadPtr runner;
    };
    struct Waiter
    {
        QString program;
        QStringList encoders;
        QPointer<QObject> receiver;
        std::function<void()> then;
    };

    static QString keyOf(const QString &program, const QString &encoder);
    QString resolved(const QString &program) const;
    void startMore();
    void begin(Pending next, RunBudget::Slot slot);
    void ended(TDOSThread *runner);
    void tellWaiters();

    RunBudget *m_runs;
    QHash<QString, Result> m_results; // by program and encoder
    QHash<QString, QStringList> m_working;
    std::vector<Pending> m_pending;
    std::vector<Running> m_running;
    std::vector<Waiter> m_waiters;
    RunBudget::Ticket m_ticket = 0; // waiting for a slot
    int m_runsStarted = 0;
    bool m_stopped = false;
};
