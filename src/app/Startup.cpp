#include "app/Startup.h"

#include "app/Main_Frm_Unit.h"
#include "cli/CommandLine.h"
#include "cli/ProgramStart.h"
#include "core/StartupArguments.h"
#include "platform/DesktopSession.h"
#include "platform/Dialogs.h"
#include "platform/SingleWindow.h"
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
#include <memory>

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

// The files given, as the system's bytes: Qt's text for a name that is not UTF-8 has lost its
// bytes, which are taken from the arguments given. The window's own option is not a file.
QByteArrayList givenFiles(const QByteArrayList &arguments)
{
    QHash<QString, QList<QByteArray>> rawNames = NameAliases::RawNames(arguments.mid(1));
    QByteArrayList files;
    for (const QString &arg : QApplication::arguments().mid(1)) {
        if (arg == CommandLine::NewWindowOption())
            continue;
        const QByteArray raw = NameAliases::TakeRawName(rawNames, arg);
        files << (raw.isEmpty() ? QFile::encodeName(arg) : raw);
    }
    return files;
}

// The window asked for by a later start or by the desktop comes to the front, with the desktop's
// token where it gave one (Wayland's compositor lets a window that has one take the focus).
void bringToFront(QWidget &window, const QString &activationToken)
{
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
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
    const QByteArrayList files = givenFiles(arguments);

    // One window per user: a window that runs already takes the files, and this start ends
    // before it touches anything of the window's (the kept list, its lock).
    const QString busName = QStringLiteral("harvolt-window");
    std::unique_ptr<SingleWindow> single;
    const bool connected = !QApplication::arguments().mid(1).contains(CommandLine::NewWindowOption())
                           && SingleWindow::Connect(DesktopSession::SessionBusAddress(), busName);
    if (connected) {
        single = std::make_unique<SingleWindow>(QDBusConnection(busName), QStringLiteral(HARVOLT_APP_ID));
        SingleWindow::Claim claim = single->claim();
        if (claim == SingleWindow::Claim::Taken) {
            if (single->handOver(SingleWindow::UrisFor(files, QFile::encodeName(QDir::currentPath()))))
                return 0;
            // The window that had the name did not answer, or has just ended.
            claim = single->claim();
        }
        if (claim != SingleWindow::Claim::Owner)
            single.reset();
    }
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
        PresetStore presets;
        TMain_Frm mainForm(presets);
        QuitSignals::Install(&mainForm, [&mainForm] { mainForm.quitWithoutAsking(); });
        QList<JobSource> startupFiles;
        for (const QByteArray &raw : files) {
            // A "file:" URI names its file as a later start's would.
            const QByteArray name = raw.startsWith("file:") ? SingleWindow::LocalName(QUrl(QString::fromUtf8(raw))) : raw;
            JobSource file = name.isEmpty() ? JobSource{} : mainForm.sourceForName(name);
            if (!file.path.isEmpty())
                startupFiles << std::move(file);
        }
        mainForm.setStartupFiles(startupFiles);
        mainForm.keepSession();
        if (single) {
            QObject::connect(single.get(), &SingleWindow::openRequested, &mainForm,
                             [&mainForm](const QList<QUrl> &uris, const QString &token) {
                                 mainForm.openUrls(uris);
                                 bringToFront(mainForm, token);
                             });
            QObject::connect(single.get(), &SingleWindow::activateRequested, &mainForm,
                             [&mainForm](const QString &token) { bringToFront(mainForm, token); });
        }
        mainForm.show();
        rc = app.exec();
    }
    single.reset();
    if (connected)
        QDBusConnection::disconnectFromBus(busName);
    ProgramStart::End();
    setDialogs(nullptr);
    return rc;
}
