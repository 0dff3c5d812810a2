#include "cli/ProgramStart.h"

#include "core/NameAliases.h"
#include "core/Translations.h"
#include "presets/PresetStore.h"
#include "presets/StarterPresets.h"
#include "process/DOSThread.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace ProgramStart {

void Begin()
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("harvolt.debug.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("harvolt-video-converter"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HARVOLT_VERSION));
    Translations::Install(Translations::UserLocale());
    // Without a runtime folder Qt would make one, and say so, for a run that may need none.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        NameAliases::RemoveLeftovers();
}

QString InstallStarterPresets()
{
    QString error;
    if (StarterPresets::InstallIfMissing(StarterPresets::InstalledFile(QCoreApplication::applicationDirPath()),
                                         PresetStore::defaultFileName(), &error)
        == StarterPresets::Result::Failed)
        //: Why the starter presets were not installed, when the system gave no reason
        return error.isEmpty() ? QCoreApplication::translate("ProgramStart", "unknown error") : error;
    return QString();
}

QString StarterPresetsWarning(const QString &why)
{
    //: On standard error at start; %1 is why
    return QCoreApplication::translate("ProgramStart", "harvolt-video-converter: the starter presets were not installed: %1\n")
        .arg(why);
}

void End()
{
    TDOSThread::KillAllRunning();
}

} // namespace ProgramStart
