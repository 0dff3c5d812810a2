#include "app/Startup.h"

#include "app/Main_Frm_Unit.h"
#include "cli/ProgramStart.h"
#include "core/StartupArguments.h"
#include "platform/Dialogs.h"
#include "platform/ui/QtDialogs.h"
#include "presets/PresetStore.h"
#include "process/QuitSignals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>

#include <vector>

namespace {

// The command line with the files in it made safe from Qt's option parsing.
QByteArrayList applicationArguments(int argc, char *argv[])
{
    QByteArrayList given;
    for (int i = 0; i < argc; ++i)
        given.append(QByteArray(argv[i]));
    return StartupArguments::ForApplication(given, QFile::encodeName(QDir::currentPath()),
                                            [](const QByteArray &path) {
                                                struct stat st;
                                                return ::stat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
                                            });
}

// Each child costs a few pipe descriptors; many files at once must not run out of them.
void raiseOpenFilesLimit()
{
    struct rlimit lim;
    if (::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &lim);
    }
}

// The dark "Carbon" look: Fusion with a dark palette.
bool applyCarbonTheme()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return false;
    QApplication::setStyle(fusion);
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(220, 220, 220), disabled(120, 120, 120);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(58, 58, 62));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(90, 170, 255));
    p.setColor(QPalette::Highlight, QColor(0, 122, 204));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, disabled);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(p);
    return true;
}

} // namespace

void setApplicationIdentity()
{
    ProgramStart::Begin();
    // The desktop entry names the program. No display name: Qt would append it to every
    // window's title, and each window's caption is its own.
    QApplication::setDesktopFileName(QStringLiteral(HARVOLT_APP_ID));
}

int harvoltMain(int argc, char *argv[])
{
    raiseOpenFilesLimit();
    // The application keeps pointers into these for its whole life.
    QByteArrayList arguments = applicationArguments(argc, argv);
    std::vector<char *> appArgv;
    for (QByteArray &a : arguments)
        appArgv.push_back(a.data());
    appArgv.push_back(nullptr);
    int appArgc = int(arguments.size());
    QApplication app(appArgc, appArgv.data());
    setApplicationIdentity();
    if (const QString error = ProgramStart::InstallStarterPresets(); !error.isEmpty())
        std::fputs(ProgramStart::StarterPresetsWarning(error).toLocal8Bit().constData(), stderr);
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);

    if (!applyCarbonTheme())
        dialogs().message(nullptr, QCoreApplication::translate("Startup", "The dark theme \"Carbon\" could not be applied."),
                          IDialogs::Icon::Critical);

    int rc = 0;
    {
        TMain_Frm mainForm;
        QuitSignals::Install(&mainForm, [&mainForm] { mainForm.quitWithoutAsking(); });
        // Qt's text for a name that is not UTF-8 has lost its bytes: they are taken from the
        // arguments given.
        QHash<QString, QList<QByteArray>> rawNames = NameAliases::RawNames(arguments.mid(1));
        QList<JobSource> files;
        for (const QString &arg : QApplication::arguments().mid(1)) {
            const QByteArray raw = NameAliases::TakeRawName(rawNames, arg);
            JobSource file = !raw.isEmpty() ? mainForm.sourceForName(raw) : JobSource{QFileInfo(arg).absoluteFilePath()};
            if (!file.path.isEmpty())
                files << std::move(file);
        }
        mainForm.setStartupFiles(files);
        mainForm.keepSession();
        mainForm.show();
        rc = app.exec();
    }
    ProgramStart::End();
    setDialogs(nullptr);
    return rc;
}
