/*
 * Sets the application's name, version and quiet logging at the start, installs starter presets on
 * request and kills leftover child processes at the end.
 */
#include "cli/ProgramStart.h"

#include "presets/PresetStore.h"
#include "presets/StarterPresets.h"
#include "process/DOSThread.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace ProgramStart {

void Begin()
{
    // Rules the user gave in the environment are left as they are.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("harvolt.debug.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("harvolt-video-converter"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HARVOLT_VERSION));
}

QString InstallStarterPresets()
{
    // A failure without a message still returns text, because an empty string means success to the
    // caller.
    QString error;
    if (StarterPresets::InstallIfMissing(StarterPresets::InstalledFile(QCoreApplication::applicationDirPath()),
                                         PresetStore::defaultFileName(), &error)
        == StarterPresets::Result::Failed)
        return error.isEmpty() ? QStringLiteral("unknown error") : error;
    return QString();
}

void End()
{
    TDOSThread::KillAllRunning();
}

} // namespace ProgramStart
