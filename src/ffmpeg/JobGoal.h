#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the user wants of a job's output beyond its preset's command: nothing (the command runs as
// it is), an output no bigger than a size, or a picture at least as good as a measure. Only what
// was chosen; what it takes to get there is found when the job runs.
struct JobGoal
{
    enum class Kind { AsPreset, Size, Quality };
    // The named quality levels, each an SSIM the worst sample must reach; Custom: `minSsim` as typed.
    enum class Level { Custom, VisuallyLossless, High, Good };

    Kind kind = Kind::AsPreset;
    qint64 sizeBytes = 0;  // Size: the whole output, audio and container included, at most this
    double minSsim = 0;    // Quality: the SSIM (0..1) every measured sample must reach
    Level level = Level::Custom;
    // Quality: the encoder's value a search found for this input, plan and goal, so that a retried
    // or restored job does not search again; none until found.
    std::optional<double> foundValue = std::nullopt;

    bool isOn() const { return kind != Kind::AsPreset; }
    // The same thing asked for (a found value aside).
    bool sameTarget(const JobGoal &other) const
    {
        return kind == other.kind && sizeBytes == other.sizeBytes && minSsim == other.minSsim;
    }
    static JobGoal asPreset() { return {}; }
    static JobGoal size(qint64 bytes);
    static JobGoal quality(Level level);
    static JobGoal quality(double minSsim);

    // The SSIM a named level stands for (Custom: nothing).
    static std::optional<double> levelSsim(Level level);
    // "700M", "1.4G", "25MB", "700 MiB", "4.7GB", "500k", "123456" (bytes): decimal units (k, M, G,
    // with or without B), binary ones with "i" (KiB, MiB, GiB); nothing when the text is no size.
    static std::optional<qint64> readSize(const QString &text);
    // "0.98", or a level's name as the command line takes it ("visually-lossless", "high",
    // "good"; case and spaces or dashes ignored); nothing when it is neither or outside (0, 1].
    static std::optional<JobGoal> readQuality(const QString &text);
    // The command line's and the kept session's name of a level ("visually-lossless", ...).
    static QString levelKey(Level level);

    bool operator==(const JobGoal &) const = default;
};
