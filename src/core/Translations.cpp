#include "core/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <utility>

namespace Translations {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// The translators of the language in use; the application owns them.
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> list;
    return list;
}

QTranslator *loaded(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QLocale UserLocale()
{
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C.")
        || messages.startsWith("C@"))
        return QLocale::c();
    return QLocale::system();
}

bool Install(const QLocale &locale)
{
    for (const QPointer<QTranslator> &translator : std::exchange(installed(), {})) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    if (!QCoreApplication::instance() || locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    // Searched newest first: the program's own words before Qt's, both before English's forms.
    QTranslator *qt = loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QTranslator *own = loaded(locale, QStringLiteral("harvolt"), kFolder);
    for (QTranslator *translator : {qt, own}) {
        if (translator) {
            QCoreApplication::installTranslator(translator);
            installed().append(translator);
        }
    }
    return own != nullptr;
}

void InstallEnglish()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("harvolt_en"), kFolder))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

QString ProgramName()
{
    //: The program's name: the window's title and every message box's. As the desktop entry and the
    //: AppStream metadata give it (Name[de]= in data/harvolt-video-converter.desktop)
    return QCoreApplication::translate("Program", "Harvolt Video Converter");
}

} // namespace Translations
