#include "ffmpeg/GoalFit.h"

#include <QProcess>
#include <QStringList>

namespace {

// What a codec option (its name) sets: 'v', 'a', '*' for every stream, 0 for other options.
char codecTarget(const QString &option)
{
    if (option == QLatin1String("-vcodec"))
        return 'v';
    if (option == QLatin1String("-acodec"))
        return 'a';
    if (option == QLatin1String("-c") || option == QLatin1String("-codec"))
        return '*';
    QString spec;
    if (option.startsWith(QLatin1String("-c:")))
        spec = option.mid(3);
    else if (option.startsWith(QLatin1String("-codec:")))
        spec = option.mid(7);
    else
        return 0;
    const QString first = spec.section(u':', 0, 0);
    if (first == u'v' || first == u'V')
        return 'v';
    if (first == u'a')
        return 'a';
    return 0;
}

bool knownVideoEncoder(const QString &name)
{
    static const QStringList known{QStringLiteral("libx264"),   QStringLiteral("libx264rgb"), QStringLiteral("libx265"),
                                   QStringLiteral("libvpx"),    QStringLiteral("libvpx-vp9"), QStringLiteral("libaom-av1"),
                                   QStringLiteral("libsvtav1"), QStringLiteral("librav1e"),   QStringLiteral("mpeg4"),
                                   QStringLiteral("libxvid")};
    return known.contains(name);
}

bool knownAudioEncoder(const QString &name)
{
    static const QStringList known{QStringLiteral("aac"),        QStringLiteral("libfdk_aac"), QStringLiteral("libmp3lame"),
                                   QStringLiteral("libopus"),    QStringLiteral("opus"),       QStringLiteral("libvorbis"),
                                   QStringLiteral("vorbis"),     QStringLiteral("ac3"),        QStringLiteral("eac3"),
                                   QStringLiteral("mp2"),        QStringLiteral("libtwolame")};
    return known.contains(name);
}

} // namespace

GoalFit FitGoal(const QString &presetCommand, JobGoal::Kind kind)
{
    if (kind == JobGoal::Kind::AsPreset)
        return {};
    const QStringList words = QProcess::splitCommand(presetCommand);
    // Only the output's options count: what comes before an input's -i belongs to that input.
    qsizetype from = 1;
    for (qsizetype i = 1; i + 1 < words.size(); ++i) {
        if (words.at(i) == QLatin1String("-i"))
            from = i + 2;
    }
    QString video;
    QString audio;
    bool noVideo = false;
    for (qsizetype i = from; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == QLatin1String("-vn")) {
            noVideo = true;
            continue;
        }
        const char target = codecTarget(word);
        if (target == 0 || i + 1 >= words.size())
            continue;
        const QString value = words.at(++i);
        if (target == 'v' || target == '*')
            video = value;
        if (target == 'a' || target == '*')
            audio = value;
    }
    if (noVideo) {
        if (kind == JobGoal::Kind::Quality)
            return {GoalFit::Refusal::AudioOnly, audio};
        if (audio == QLatin1String("copy"))
            return {GoalFit::Refusal::StreamCopy, audio};
        if (!knownAudioEncoder(audio))
            return {GoalFit::Refusal::UnknownEncoder, audio};
        return {GoalFit::Refusal::None, audio};
    }
    if (video == QLatin1String("copy"))
        return {GoalFit::Refusal::StreamCopy, video};
    if (!knownVideoEncoder(video))
        return {GoalFit::Refusal::UnknownEncoder, video};
    return {GoalFit::Refusal::None, video};
}
