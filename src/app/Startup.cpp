#include "Startup.h"

#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QMainWindow>

int harvoltMain(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("harvolt-video-converter"));
    QApplication::setApplicationDisplayName(QStringLiteral("Harvolt Video Converter"));
    QtDialogs qtDialogs;
    setDialogs(&qtDialogs);
    QMainWindow w;
    w.show();
    const int rc = app.exec();
    setDialogs(nullptr);
    return rc;
}
