#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <deque>
#include <functional>

// The one bound of the ffmpeg runs a session has at once, in shares by kind: the conversions as
// many as the user chose, the probes and the pictures (thumbnails, a panel's frames) theirs. A run
// takes a slot of its kind's share, or waits for one; the waiters of a kind are served in the order
// they came. Whatever starts ffmpeg for the session draws on it, so that no kind of run adds to the
// machine's load unseen.
//
// The probes may instead draw on the conversions' share (a batch that promises no more than N
// ffmpeg at once): then a probe takes a slot only when no conversion waits for one and the share
// is not held, and a slot a probe gives back goes to the next probe only from the event loop, so
// that whoever hears of the probe's end first may take it for a conversion.
class RunBudget : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Conversion, Probe, Picture };
    static constexpr int kKinds = 3;

    // A place taken by one run, given back when the slot is destroyed or reset.
    class Slot
    {
    public:
        Slot() = default;
        Slot(Slot &&other) noexcept;
        Slot &operator=(Slot &&other) noexcept;
        Slot(const Slot &) = delete;
        Slot &operator=(const Slot &) = delete;
        ~Slot() { reset(); }

        explicit operator bool() const { return m_held; }
        Kind kind() const { return m_kind; }
        void reset();

    private:
        friend class RunBudget;
        Slot(RunBudget *budget, Kind kind) : m_budget(budget), m_kind(kind), m_held(true) {}

        QPointer<RunBudget> m_budget;
        Kind m_kind = Kind::Conversion;
        bool m_held = false;
    };

    using Ticket = quint64;
    using Granted = std::function<void(Slot)>;

    // For whoever keeps its own order of runs (a queue): waits for one slot at a time while it
    // asks, and no longer once it stops asking or is destroyed.
    class Claim
    {
    public:
        Claim(RunBudget *budget, Kind kind, Granted granted);
        ~Claim() { ask(false); }
        Claim(const Claim &) = delete;
        Claim &operator=(const Claim &) = delete;

        // Waits for a slot unless it waits already; false stops waiting.
        void ask(bool wanted);
        bool asking() const { return m_ticket != 0; }

    private:
        QPointer<RunBudget> m_budget;
        Kind m_kind;
        Granted m_granted;
        Ticket m_ticket = 0;
    };

    // With every share at its default.
    explicit RunBudget(QObject *parent = nullptr);
    ~RunBudget() override;

    // Conversions: half the cores, at least one (ffmpeg's video encoders run several threads
    // each). Probes: twice the cores, at least 4. Pictures: one per core.
    static int defaultShare(Kind kind);

    // How many runs of that kind may hold a slot at once. Lowering a share lets the runs holding
    // slots end; raising it serves the waiters at once. Conversions and pictures get at least one,
    // probes may get none (none starts).
    int share(Kind kind) const { return m_share[index(kind)]; }
    void setShare(Kind kind, int n);
    // The probes draw on the conversions' share, or on their own (the default).
    void setProbesShareConversions(bool shared);
    bool probesShareConversions() const { return m_probesShareConversions; }
    // The most runs that hold slots at once.
    int bound() const;

    // While held, nothing new takes a slot of the conversions' share.
    void setHeld(bool held);
    bool held() const { return m_held; }

    // A slot at once when the kind has room and nobody of that kind waits; else an empty one.
    Slot take(Kind kind);
    // A slot now, over the share if it has no room: for a run the user started by hand, which
    // starts at once but is counted, so that nothing else of its kind starts until there is room.
    Slot overdraw(Kind kind);
    // `granted` gets a slot as soon as one is there and the waiters before have theirs: at once,
    // inside this call, when the kind has room now.
    Ticket wait(Kind kind, Granted granted);
    // Drops a waiter; false when it is not waiting (served already, or unknown).
    bool cancel(Ticket ticket);

    int running(Kind kind) const { return m_running[index(kind)]; }
    int running() const;
    int waiting(Kind kind) const;

private:
    static int index(Kind kind) { return int(kind); }
    bool hasRoom(Kind kind) const;
    void giveBack(Kind kind);
    void serve();
    // Probes wait for the event loop before they are served again.
    void probesLater();

    struct Waiter
    {
        Ticket ticket;
        Kind kind;
        Granted granted;
    };
    std::array<int, kKinds> m_share{};
    std::array<int, kKinds> m_running{};
    std::deque<Waiter> m_waiters;
    Ticket m_next = 1;
    bool m_probesShareConversions = false;
    bool m_held = false;
    bool m_serving = false;
    bool m_probesLater = false;
};
