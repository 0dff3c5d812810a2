/*
 * Turns the list of kept jobs into compact JSON and back, and names the folder for the program's
 * state. It works on bytes in memory and leaves reading and writing the file to its callers.
 * Reading is strict about the version, the list and each job's input and state, where one fault
 * rejects everything, but lenient about the goal, which is dropped alone when it makes no sense.
 */
#include "records/SessionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct StateName
{
    KeptJob::State state;
    QLatin1String name;
};

// These texts are the stored form, used in both directions. Renaming one makes lists already saved
// with it unreadable, and a new state needs a row here to survive a save.
const StateName kStates[] = {
    {KeptJob::State::Waiting, QLatin1String("waiting")},     {KeptJob::State::Queued, QLatin1String("queued")},
    {KeptJob::State::Converting, QLatin1String("converting")}, {KeptJob::State::Converted, QLatin1String("converted")},
    {KeptJob::State::Failed, QLatin1String("failed")},       {KeptJob::State::Aborted, QLatin1String("aborted")},
};

QLatin1String nameOf(KeptJob::State state)
{
    for (const StateName &s : kStates) {
        if (s.state == state)
            return s.name;
    }
    // A state without a row is written as "waiting", so that the list can still be read back.
    return kStates[0].name;
}

// Matches the exact text, letter case included. Unlike nameOf() it has no fallback: an unknown
// state makes FromJson() refuse the list.
std::optional<KeptJob::State> stateNamed(const QString &name)
{
    for (const StateName &s : kStates) {
        if (name == s.name)
            return s.state;
    }
    return std::nullopt;
}

QJsonObject goalObject(const JobGoal &goal)
{
    QJsonObject o;
    // Whatever is not a size is written as a quality, so this is meant for a goal that is on, as
    // ToJson() checks before calling.
    if (goal.kind == JobGoal::Kind::Size) {
        o.insert(QLatin1String("kind"), QLatin1String("size"));
        // JSON numbers are doubles here, exact for whole bytes up to 2^53, far beyond the size of
        // a video.
        o.insert(QLatin1String("bytes"), double(goal.sizeBytes));
    } else {
        o.insert(QLatin1String("kind"), QLatin1String("quality"));
        // The number is written even beside a named level, so that goalOf() can fall back on it
        // when it does not know the level.
        o.insert(QLatin1String("ssim"), goal.minSsim);
        if (goal.level != JobGoal::Level::Custom)
            o.insert(QLatin1String("level"), JobGoal::levelKey(goal.level));
    }
    if (goal.foundValue)
        o.insert(QLatin1String("found"), *goal.foundValue);
    return o;
}

// A goal that cannot be read is none: the preset's command runs as it is.
JobGoal goalOf(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    const QString kind = o.value(QLatin1String("kind")).toString();
    JobGoal goal;
    if (kind == QLatin1String("size")) {
        const double bytes = o.value(QLatin1String("bytes")).toDouble();
        // A missing or non-numeric size reads as 0 and is refused here. The upper limit stays
        // below the largest qint64, about 9.22e18, since converting a larger double would be
        // undefined. A fraction is cut: 1500.7 becomes 1500 bytes.
        if (!(bytes >= 1) || bytes > 9.0e18)
            return {};
        goal = JobGoal::size(qint64(bytes));
    } else if (kind == QLatin1String("quality")) {
        const std::optional<JobGoal> level = JobGoal::readQuality(o.value(QLatin1String("level")).toString());
        const double ssim = o.value(QLatin1String("ssim")).toDouble();
        // A known level wins over the number. Without one, an ssim of 0.95 gives that quality,
        // while 0 (also what a missing value reads as) or 1.2 gives no goal at all.
        if (level && o.contains(QLatin1String("level")))
            goal = *level;
        else if (ssim > 0 && ssim <= 1)
            goal = JobGoal::quality(ssim);
        else
            return {};
    } else {
        return {};
    }
    // Set last, because each branch above replaces the whole goal. Anything but a number leaves
    // the value as the new goal has it.
    if (const QJsonValue found = o.value(QLatin1String("found")); found.isDouble())
        goal.foundValue = found.toDouble();
    return goal;
}

} // namespace

QByteArray SessionFile::ToJson(const QList<KeptJob> &jobs)
{
    QJsonArray list;
    for (const KeptJob &job : jobs) {
        QJsonObject o;
        o.insert(QLatin1String("input"), job.input);
        // The name is raw bytes that need not be valid UTF-8, which a JSON string could not hold
        // unchanged; base64 keeps them exactly. Empty fields are left out here and below, and read
        // back as empty.
        if (!job.inputName.isEmpty())
            o.insert(QLatin1String("inputName"), QString::fromLatin1(job.inputName.toBase64()));
        if (!job.sourceRoot.isEmpty())
            o.insert(QLatin1String("sourceRoot"), job.sourceRoot);
        o.insert(QLatin1String("preset"), job.plan.presetTitle);
        o.insert(QLatin1String("command"), job.plan.presetCommand);
        // The two times are kept as their texts and parsed again by TimeRange::read() on the way
        // back.
        if (job.plan.range.isOn()) {
            o.insert(QLatin1String("range"), true);
            o.insert(QLatin1String("begin"), job.plan.range.begin().text);
            o.insert(QLatin1String("end"), job.plan.range.end().text);
        }
        if (job.plan.goal.isOn())
            o.insert(QLatin1String("goal"), goalObject(job.plan.goal));
        o.insert(QLatin1String("state"), nameOf(job.state));
        if (!job.reason.isEmpty())
            o.insert(QLatin1String("reason"), job.reason);
        // Shown again, never acted on: which output is whose is the ledger's to say.
        if (!job.output.isEmpty())
            o.insert(QLatin1String("output"), job.output);
        list.append(o);
    }
    QJsonObject root;
    root.insert(QLatin1String("version"), kVersion);
    root.insert(QLatin1String("jobs"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Gives the whole list or nothing. `why` may be null and is written only on failure; an empty
// "jobs" array is a valid, empty list, not a failure.
std::optional<QList<KeptJob>> SessionFile::FromJson(const QByteArray &json, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull())
        //: Why the kept list of files cannot be read: %1 is the JSON reader's own words, %2 a position
        return fail(QCoreApplication::translate("SessionFile", "not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        return fail(QCoreApplication::translate("SessionFile", "not a session"));
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    // The version is judged before the jobs, so that a list from a newer program is reported as
    // such and not as damaged. Comparing as double keeps a fractional or huge number from being
    // altered by a conversion to int.
    if (!version.isDouble() || version.toDouble() < 1)
        return fail(QCoreApplication::translate("SessionFile", "no version"));
    if (version.toDouble() > kVersion)
        return fail(QCoreApplication::translate("SessionFile", "written by a newer version of the program"));
    const QJsonValue list = root.value(QLatin1String("jobs"));
    if (!list.isArray())
        return fail(QCoreApplication::translate("SessionFile", "no list of files"));
    QList<KeptJob> jobs;
    for (const QJsonValue &value : list.toArray()) {
        // A value that is no object gives an empty one here, so the reads below are harmless until
        // the check refuses it.
        const QJsonObject o = value.toObject();
        KeptJob job;
        job.input = o.value(QLatin1String("input")).toString();
        const std::optional<KeptJob::State> state = stateNamed(o.value(QLatin1String("state")).toString());
        // Each earlier entry was appended or ended the read, so the size plus one is this entry's
        // place: with two jobs read, the message names file 3.
        if (!value.isObject() || job.input.isEmpty() || !state)
            //: Why the kept list of files cannot be read: %1 is the file's number in the list
            return fail(QCoreApplication::translate("SessionFile", "file %1 is damaged").arg(jobs.size() + 1));
        job.state = *state;
        job.inputName = QByteArray::fromBase64(o.value(QLatin1String("inputName")).toString().toLatin1());
        job.sourceRoot = o.value(QLatin1String("sourceRoot")).toString();
        job.plan.presetTitle = o.value(QLatin1String("preset")).toString();
        job.plan.presetCommand = o.value(QLatin1String("command")).toString();
        // What only holds with something else is read only with it.
        if (o.value(QLatin1String("range")).toBool())
            job.plan.range = TimeRange::read(true, o.value(QLatin1String("begin")).toString(),
                                             o.value(QLatin1String("end")).toString());
        // Written before goals were, a job has none.
        job.plan.goal = goalOf(o.value(QLatin1String("goal")));
        job.reason = o.value(QLatin1String("reason")).toString();
        job.output = o.value(QLatin1String("output")).toString();
        jobs.append(job);
    }
    return jobs;
}

// Only works out the path and creates nothing; whoever writes there has to make the folder first,
// as OutputLedger::put() does for its own below it.
QString SessionFile::Folder()
{
    // Qt 6.4 has no location for state: the XDG rule, as the other locations follow it
    // (a relative value is ignored).
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    // Cleaning drops a trailing slash, so "/data/state/" and "/data/state" lead to the same folder
    // text.
    return QDir::cleanPath(base) + QStringLiteral("/harvolt-video-converter");
}
