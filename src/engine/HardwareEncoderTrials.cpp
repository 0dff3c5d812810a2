/*
 * Runs one trial encode per pair of executable and encoder and keeps the verdict for later askers.
 * request() marks an untried pair as Trying and queues it, startMore() turns queued pairs into
 * processes as budget slots allow, and ended() stores the verdict, frees the slot, starts the next
 * trial and tells the waiters. A decided pair is not tried again. The budget is borrowed and must
 * outlive this object, whose destructor may still cancel a ticket with it.
 */
#include "engine/HardwareEncoderTrials.h"

#include "core/LineAssembler.h"
#include "ffmpeg/HardwareEncoders.h"
#include "process/Tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// A trial encodes five small frames; one that has not ended by then waits on a device that
// will not answer.
constexpr int kTrialLimitMs = 20000;

} // namespace

HardwareEncoderTrials::HardwareEncoderTrials(RunBudget &runs, QObject *parent)
    : QObject(parent), m_runs(&runs)
{
}

HardwareEncoderTrials::~HardwareEncoderTrials()
{
    stop();
}

QString HardwareEncoderTrials::keyOf(const QString &program, const QString &encoder)
{
    // The separator keeps pairs apart: without it "a" with "bc" and "ab" with "c" would share a
    // key.
    return program + QChar(u'\n') + encoder;
}

QString HardwareEncoderTrials::resolved(const QString &program) const
{
    const QString found = Tools::ResolveProgram(program);
    if (found.isEmpty())
        return program;
    // A bare command name, a full path and a link to the same file all end in one key, and so in
    // one trial.
    const QString canonical = QFileInfo(found).canonicalFilePath();
    return canonical.isEmpty() ? found : canonical;
}

HardwareEncoderTrials::Result HardwareEncoderTrials::result(const QString &program, const QString &encoder) const
{
    return m_results.value(keyOf(resolved(program), encoder));
}

bool HardwareEncoderTrials::request(const QString &program, const QStringList &encoders)
{
    const QString exe = resolved(program);
    bool all = true;
    bool added = false;
    for (const QString &encoder : encoders) {
        Result &r = m_results[keyOf(exe, encoder)];
        if (r.decided())
            continue;
        all = false;
        // Marked at once, so that a second asker, or the same name twice in `encoders`, does not
        // queue another trial.
        if (r.verdict == Verdict::Untried && !m_stopped) {
            r.verdict = Verdict::Trying;
            m_pending.push_back({exe, encoder});
            added = true;
        }
    }
    if (added)
        startMore();
    return all;
}

bool HardwareEncoderTrials::whenDecided(const QString &program, const QStringList &encoders, QObject *receiver,
                                        std::function<void()> then)
{
    // False tells the caller to go on by itself, as `then` will not be called.
    if (request(program, encoders))
        return false;
    if (!receiver || !then)
        return true;
    m_waiters.push_back({resolved(program), encoders, receiver, std::move(then)});
    return true;
}

QStringList HardwareEncoderTrials::working(const QString &program) const
{
    return m_working.value(resolved(program));
}

void HardwareEncoderTrials::startMore()
{
    // One ticket at a time: while it is out nothing else here starts a trial, so the count cannot
    // pass kAtOnce when the slot is granted.
    while (!m_pending.empty() && int(m_running.size()) < kAtOnce && m_ticket == 0 && !m_stopped) {
        RunBudget::Slot slot = m_runs->take(RunBudget::Kind::Probe);
        if (!slot) {
            // The first to come back is this one's; it is served from the budget's order.
            m_ticket = m_runs->wait(RunBudget::Kind::Probe, [this](RunBudget::Slot granted) {
                // Cleared first, or the startMore() below would not enter its loop.
                m_ticket = 0;
                if (m_pending.empty() || m_stopped)
                    return;
                Pending next = m_pending.front();
                m_pending.erase(m_pending.begin());
                begin(std::move(next), std::move(granted));
                startMore();
            });
            return;
        }
        Pending next = m_pending.front();
        m_pending.erase(m_pending.begin());
        begin(std::move(next), std::move(slot));
    }
}

void HardwareEncoderTrials::begin(Pending next, RunBudget::Slot slot)
{
    DOSThreadPtr runner(new TDOSThread);
    TDOSThread *raw = runner.get();
    runner->Arguments = HardwareEncoders::TrialArguments(next.program, next.encoder);
    runner->Command = runner->Arguments.join(u' ');
    // The entry is looked up by its runner at each call, since m_running moves its entries as it
    // grows and shrinks.
    runner->Callback = [this, raw](const QString &piece) {
        for (Running &r : m_running) {
            if (r.runner.get() == raw)
                r.pieces << piece;
        }
    };
    runner->OnEnd = [this, raw](bool) { ended(raw); };
    // Listed before Resume(), so that the run's output and end find their entry.
    m_running.push_back({next.program, next.encoder, std::move(slot), {}, std::move(runner)});
    ++m_runsStarted;
    // The runner may be gone long before the limit is up; the guard is null then.
    QPointer<TDOSThread> guard(raw);
    QTimer::singleShot(kTrialLimitMs, this, [guard] {
        if (guard && guard->running())
            guard->Close();
    });
    raw->Resume();
}

void HardwareEncoderTrials::ended(TDOSThread *runner)
{
    const auto it = std::find_if(m_running.begin(), m_running.end(), [runner](const Running &r) { return r.runner.get() == runner; });
    if (it == m_running.end())
        return;
    Running done = std::move(*it);
    m_running.erase(it);
    Result &r = m_results[keyOf(done.program, done.encoder)];
    // Both are needed: a code of 0 proves nothing unless the process started and exited.
    const bool works = runner->endKind() == TDOSThread::EndKind::Exited && runner->exitCode() == 0;
    if (works) {
        r = {Verdict::Works, QString()};
        m_working[done.program] << done.encoder;
    } else {
        QString reason = HardwareEncoders::TrialReason(LineAssembler::lines(done.pieces));
        if (reason.isEmpty() && runner->endKind() == TDOSThread::EndKind::FailedToStart)
            //: Why a hardware encoder could not be tried
            reason = QCoreApplication::translate("HardwareEncoderTrials", "ffmpeg could not be started");
        r = {Verdict::Fails, reason};
    }
    // The runner has told everything: it is given up.
    done.runner.reset();
    // Given back before startMore(), which may need this very slot for the next trial.
    done.slot.reset();
    const QString program = done.program;
    const QString encoder = done.encoder;
    startMore();
    emit decided(program, encoder);
    tellWaiters();
}

void HardwareEncoderTrials::tellWaiters()
{
    // Collected first and run from the event loop, so that a `then` that calls whenDecided() does
    // not change m_waiters during this walk.
    std::vector<std::function<void()>> ready;
    for (auto it = m_waiters.begin(); it != m_waiters.end();) {
        const bool all = std::all_of(it->encoders.cbegin(), it->encoders.cend(), [this, &it](const QString &e) {
            return m_results.value(keyOf(it->program, e)).decided();
        });
        if (!all) {
            ++it;
            continue;
        }
        if (it->receiver) {
            QPointer<QObject> receiver = it->receiver;
            ready.push_back([receiver, then = std::move(it->then)] {
                if (receiver)
                    then();
            });
        }
        it = m_waiters.erase(it);
    }
    for (std::function<void()> &act : ready)
        QTimer::singleShot(0, this, std::move(act));
}

void HardwareEncoderTrials::stop()
{
    m_stopped = true;
    if (m_ticket) {
        m_runs->cancel(m_ticket);
        m_ticket = 0;
    }
    m_pending.clear();
    for (Running &r : m_running) {
        // Cut off before Close(), as an end reported from there would have ended() erase from
        // m_running during this loop.
        r.runner->OnEnd = {};
        r.runner->Callback = {};
        r.runner->Close();
    }
    m_running.clear();
    m_waiters.clear();
}
