/*
 * Checks the texts the program shows against the translations' .ts sources, read once at the start
 * into a catalog for each language. The tests install a language in the running application, or
 * for --help start the program with language variables set, and compare what comes up with the
 * catalog or with texts written out here. Two of them measure instead: tabs and page controls must
 * hold their texts, also in a larger font. The installed language is shared by the whole
 * application, so it goes back to C after each test, and windowTexts() gathers its English texts
 * before installing another.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "PanelControls.h"
#include "ProcessWatch.h"

#include "app/Main_Frm_Unit.h"
#include "app/Startup.h"
#include "core/Translations.h"
#include "platform/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

// In the user's language the program's own texts and Qt's come in it, from the translations
// built into the program; in the C locale and in English every text is the English one.
class tst_translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Also runs between data rows, so a row with an empty language starts from English without
    // installing anything.
    void cleanup() { Translations::Install(QLocale::c()); }

    void windowTexts_data();
    void windowTexts();
    void messageBox_data();
    void messageBox();
    void commandLineHelp_data();
    void commandLineHelp();
    void plurals_data();
    void plurals();
    void everyLanguageComplete_data();
    void everyLanguageComplete();
    void abortQuestion_data();
    void abortQuestion();
    void okCancelButtonTexts();
    void tabsFit_data();
    void tabsFit();
    void largeFont_data();
    void largeFont();

private:
    // A plain message fills translation, one with a count fills forms; the other member stays
    // empty, and everyLanguageComplete() tells the two apart by that.
    struct Message
    {
        QString translation;
        QStringList forms; // plural forms, for a message with %n
        bool unfinished = false;
    };
    // A language's messages by context and English source, as its .ts file gives them.
    using Catalog = QHash<QString, Message>;
    // The unit separator does not occur in ordinary text, so section() can take the key apart
    // again: part 0 is the context, the rest from part 1 on the source. The same English in two
    // contexts gets two keys.
    static QString key(const QString &context, const QString &source) { return context + u'\x1f' + source; }
    Catalog catalog(const QString &language) const { return m_catalogs.value(language); }
    void languages();

    QHash<QString, Catalog> m_catalogs;
    QHash<QString, QString> m_pluralSources; // a plural message of each language: context and source
};

namespace {

// The same codes name the .ts files, the data rows and the QLocale to install, so a language added
// here is taken up by the tests that run over the list.
const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("pt_BR")};

QString tsPath(const QString &language)
{
    return QStringLiteral(HARVOLT_SOURCE_DIR "/translations/harvolt_%1.ts").arg(language);
}

// The menu's items as the user reads them, by their names.
QHash<QString, QString> menuTexts(const TMain_Frm &window)
{
    QHash<QString, QString> texts;
    // The maps of two languages are matched by object name, so an action without one cannot be
    // compared and is left out, as is one without text, such as a separator.
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && !action->text().isEmpty())
            texts.insert(action->objectName(), action->text());
    }
    return texts;
}

// The texts of a panel's controls, by their names, once built with every page open.
QHash<QString, QString> panelTexts(AppFixture &fx)
{
    QHash<QString, QString> texts;
    TVideoConversion *job = fx.addProbed(fx.makeFile(QStringLiteral("clip.mp4")));
    if (!job)
        return texts;
    // Made for what its making does to the panel, so it has to come before the searches: they find
    // just the controls that exist by then.
    const PanelControls built(job->Frame());
    Q_UNUSED(built)
    for (const QAbstractButton *button : job->Frame()->findChildren<QAbstractButton *>()) {
        if (!button->objectName().isEmpty() && !button->text().isEmpty())
            texts.insert(button->objectName(), button->text());
    }
    for (const QLabel *label : job->Frame()->findChildren<QLabel *>()) {
        if (!label->objectName().isEmpty() && !label->text().isEmpty())
            texts.insert(label->objectName(), label->text());
    }
    return texts;
}

} // namespace

// Reads each .ts file in one pass, as a stream. What has been seen is kept in context, source and
// message until the message's end tag, where it is stored; context goes on holding for the
// messages after it until the next name.
void tst_translations::initTestCase()
{
    setApplicationIdentity();
    for (const QString &language : kLanguages) {
        QFile file(tsPath(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        Catalog messages;
        QString context, source;
        Message message;
        bool plural = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                message = Message();
                source.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                // The attribute is read first: readElementText() moves the reader on to the end
                // tag. It also reports an error on a child element, so a plural translation is not
                // read here and its forms come up in the loop by themselves.
                message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                if (!plural)
                    message.translation = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                // Kept in the order of the file; plurals() relies on the form for one coming
                // first.
                message.forms << xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.insert(key(context, source), message);
                // The first plural message that speaks of files is kept as the example plurals()
                // tests.
                if (plural && !m_pluralSources.contains(language) && source.contains(QLatin1String("files")))
                    m_pluralSources.insert(language, key(context, source));
            }
        }
        // atEnd() is also true after an error, so a broken file ends the loop like a whole one and
        // has to be told apart here.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(!messages.isEmpty());
        m_catalogs.insert(language, messages);
    }
}

void tst_translations::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_translations::windowTexts_data()
{
    languages();
}

// The menus and a panel's captions read as the translation says, and English in the C locale.
void tst_translations::windowTexts()
{
    QFETCH(QString, language);
    QHash<QString, QString> englishMenu, englishPanel;
    {
        // The English texts come first, while the C locale is in force, and this window is gone
        // before the language is installed and the second one built.
        AppFixture fx;
        fx.installFakeTools();
        englishMenu = menuTexts(*fx.open());
        englishPanel = panelTexts(fx);
    }
    QCOMPARE(englishMenu.value(QStringLiteral("ConvertAll1")), QStringLiteral("Convert All"));
    QCOMPARE(englishPanel.value(QStringLiteral("Convert_Btn")), QStringLiteral("Convert"));

    QVERIFY(Translations::Install(QLocale(language)));
    AppFixture fx;
    fx.installFakeTools();
    const QHash<QString, QString> menu = menuTexts(*fx.open());
    const QHash<QString, QString> panel = panelTexts(fx);
    const Catalog messages = catalog(language);
    int translated = 0;
    for (const auto &[texts, english, context] :
         {std::tuple{&menu, &englishMenu, QStringLiteral("TMain_Frm")}, std::tuple{&panel, &englishPanel, QStringLiteral("TFrame1")}}) {
        for (auto it = english->cbegin(); it != english->cend(); ++it) {
            // The English caption is the message's source. For ConvertAll1 that is "Convert All"
            // in TMain_Frm, and the other window's ConvertAll1 must show that message's
            // translation.
            const auto found = messages.constFind(key(context, it.value()));
            if (found == messages.cend())
                continue; // a name, a figure: the same in every language
            QVERIFY2(!found->unfinished, qPrintable(it.value()));
            QCOMPARE(texts->value(it.key()), found->translation);
            // Counted because a skipped caption is no failure: if contexts or sources no longer
            // matched, the loop would pass without comparing anything.
            ++translated;
        }
    }
    // Most of what is read there is words, not names or figures.
    QVERIFY2(translated >= 15, qPrintable(QString::number(translated)));
    // The loop compares with the .ts file, and would be content with a translation equal to the
    // English; here it must differ.
    QVERIFY(menu.value(QStringLiteral("ConvertAll1")) != QStringLiteral("Convert All"));
    QVERIFY(panel.value(QStringLiteral("Convert_Btn")) != QStringLiteral("Convert"));
}

void tst_translations::messageBox_data()
{
    languages();
}

// A question's buttons are Qt's own, in the user's language, and its title the program's name.
void tst_translations::messageBox()
{
    QFETCH(QString, language);
    QVERIFY(Translations::Install(QLocale(language)));
    QtDialogs dialogs;
    QStringList buttons;
    QString title;
    QTimer closer;
    closer.setInterval(10);
    // The question blocks until its box is closed, so the box is read from a timer. The timer need
    // not be stopped: done() hides the box, and later ticks pass over it, which keeps the list at
    // two buttons.
    connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                title = box->windowTitle();
                for (const QAbstractButton *button : box->buttons())
                    buttons << button->text();
                box->done(0);
            }
        }
    });
    closer.start();
    dialogs.askYesNo(nullptr, QStringLiteral("?"), IDialogs::Icon::Warning);
    QCOMPARE(buttons.size(), 2);
    // "&No" is Spanish too.
    QVERIFY2(!buttons.contains(QStringLiteral("&Yes")), qPrintable(buttons.join(u'|')));
    QCOMPARE(title, catalog(language).value(key(QStringLiteral("Program"), QStringLiteral("Harvolt Video Converter"))).translation);
}

void tst_translations::commandLineHelp_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language"); // empty: English
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringLiteral("de");
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << QStringLiteral("fr");
    // LANGUAGE is a list in order of preference and goes before LANG, so es is expected here, not
    // English or de.
    QTest::newRow("LANGUAGE=es first") << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=es:de")}
                                      << QStringLiteral("es");
    // The variables go from general to particular: LC_MESSAGES outweighs LANG, and LC_ALL, in a
    // later row, outweighs both.
    QTest::newRow("LC_MESSAGES=pt_BR.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_MESSAGES=pt_BR.UTF-8")}
                                            << QStringLiteral("pt_BR");
    QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << QString();
    QTest::newRow("LC_ALL=C over LANG=de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=C")}
                                              << QString();
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << QString();
}

// --help in the user's language; in C and English the same bytes whatever else is set.
void tst_translations::commandLineHelp()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    TestEnv::Sandbox sandbox;
    // Each call is a process of its own, because the language comes from the environment it starts
    // with; Translations::Install() in the test would not reach it.
    const auto help = [&](const QStringList &settings) {
        QProcess program;
        ProcessWatch::prepareHeadless(program, sandbox.workDir());
        QProcessEnvironment env = program.processEnvironment();
        // The four variables are cleared first, or the settings of the machine running the test
        // would mix with the row's.
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        for (const QString &setting : settings)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        program.setProcessEnvironment(env);
        program.start(ProcessWatch::programBinary(), {QStringLiteral("--help")});
        program.waitForFinished(30000);
        return QString::fromUtf8(program.readAllStandardOutput());
    };
    const QString english = help({QStringLiteral("LANG=C")});
    QVERIFY(english.contains(QStringLiteral("Converts video and audio files with ffmpeg presets.")));
    const QString shown = help(environment);
    if (language.isEmpty()) {
        QCOMPARE(shown, english);
        return;
    }
    const Catalog messages = catalog(language);
    // Counts the translated descriptions that stand in the output in one piece. Those of 20
    // characters or fewer are passed over, as a short word could turn up by chance; five are
    // enough to show the language is in use.
    int found = 0;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        // The options' descriptions: whole lines of --help.
        if (it.key().startsWith(QLatin1String("CommandLine\x1f")) && it.value().translation.size() > 20
            && it.key().contains(QLatin1String("--help")) == false && shown.contains(it.value().translation))
            ++found;
    }
    QVERIFY2(found >= 5, qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("Converts video and audio files with ffmpeg presets.")));
    // Qt's own heading.
    QVERIFY2(!shown.contains(QStringLiteral("\nOptions:\n")), qPrintable(shown));
}

void tst_translations::plurals_data()
{
    languages();
}

// One and two read in their own forms, as the translation gives them, the count in 0-9 digits.
void tst_translations::plurals()
{
    QFETCH(QString, language);
    QVERIFY(m_pluralSources.contains(language));
    const QString at = m_pluralSources.value(language);
    const QString context = at.section(u'\x1f', 0, 0);
    const QString source = at.section(u'\x1f', 1);
    const Message message = catalog(language).value(at);
    // One form for a count of one, one for the rest; at(0) and at(1) below depend on there being
    // two.
    QCOMPARE(message.forms.size(), 2);
    QVERIFY(Translations::Install(QLocale(language)));
    const QByteArray c = context.toUtf8(), s = source.toUtf8();
    // The last argument is the count: it picks the form and takes the place of %n. The form's own
    // text with 1 or 2 put in is what must come back.
    const QString one = QCoreApplication::translate(c.constData(), s.constData(), nullptr, 1);
    const QString two = QCoreApplication::translate(c.constData(), s.constData(), nullptr, 2);
    QCOMPARE(one, QString(message.forms.at(0)).replace(QLatin1String("%n"), QLatin1String("1")));
    QCOMPARE(two, QString(message.forms.at(1)).replace(QLatin1String("%n"), QLatin1String("2")));
    QVERIFY(one != two);
    // Without a translation translate() gives back the source, with %n still replaced by the
    // count.
    Translations::Install(QLocale::c());
    QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), nullptr, 2),
             QString(source).replace(QLatin1String("%n"), QLatin1String("2")));
}

void tst_translations::everyLanguageComplete_data()
{
    languages();
}

// Every message has its translation, with the same placeholders as the English.
void tst_translations::everyLanguageComplete()
{
    QFETCH(QString, language);
    const Catalog messages = catalog(language);
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto m = placeholder.globalMatch(text); m.hasNext();)
            found << m.next().captured();
        // Order and repeats are not compared, since a translation may need another word order:
        // "%2: %1" and "%1 %2 %1" both give %1, %2.
        found.sort();
        found.removeDuplicates();
        return found;
    };
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QString source = it.key().section(u'\x1f', 1);
        QVERIFY2(!it.value().unfinished, qPrintable(source));
        // Plural forms are checked one by one, so each needs the %n its source has. A plural
        // message without forms falls back to its translation, which is empty, and fails the check
        // below.
        const QStringList texts = it.value().forms.isEmpty() ? QStringList{it.value().translation} : it.value().forms;
        for (const QString &text : texts) {
            QVERIFY2(!text.isEmpty(), qPrintable(source));
            QCOMPARE(placeholders(text), placeholders(source));
        }
    }
}

void tst_translations::abortQuestion_data()
{
    // An empty language installs nothing. question is what the Convert button asks during a
    // conversion, closing what closing the panel asks; both are shown with the same two buttons.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QStringList>("buttons"); // the one that aborts, the one that goes on
    QTest::newRow("C") << QString() << QStringLiteral("Do you really want to abort ?")
                       << QStringLiteral("Convertion is running. Abort ?") << QStringList{"OK", "Cancel"};
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Möchten Sie die Konvertierung wirklich abbrechen?")
                        << QStringLiteral("Die Konvertierung läuft. Abbrechen?")
                        << QStringList{QStringLiteral("Konvertierung abbrechen"), QStringLiteral("Weiter konvertieren")};
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Voulez-vous vraiment arrêter la conversion ?")
                        << QStringLiteral("Conversion en cours. L'arrêter ?")
                        << QStringList{QStringLiteral("Arrêter la conversion"), QStringLiteral("Continuer la conversion")};
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("¿Seguro que desea detener la conversión?")
                        << QStringLiteral("La conversión está en curso. ¿Detenerla?")
                        << QStringList{QStringLiteral("Detener la conversión"), QStringLiteral("Seguir convirtiendo")};
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("Deseja mesmo interromper a conversão?")
                           << QStringLiteral("A conversão está em andamento. Interromper?")
                           << QStringList{QStringLiteral("Interromper a conversão"), QStringLiteral("Continuar convertendo")};
}

// Where one word means both "cancel" and "abort" the standard buttons read the wrong way round
// ("OK / Abbrechen"): the buttons say which one aborts and which one goes on.
void tst_translations::abortQuestion()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, closing);
    QFETCH(QStringList, buttons);
    if (!language.isEmpty())
        QVERIFY(Translations::Install(QLocale(language)));
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    fx.setPresets({QStringLiteral("P")}, QStringLiteral("exes\\ffmpeg -i [InputFile] [InpuFilePath]out.mkv"));
    w->AddFile(fx.makeFile(QStringLiteral("a.mp4")));
    QVERIFY(fx.waitProbes());
    // Set just for the click that starts the conversion and taken back after it, so that it does
    // not stay in the environment of the tests that follow.
    qputenv("FAKE_MODE", "slow");
    fx.job(0)->Convert_BtnClick();
    qunsetenv("FAKE_MODE");
    QTRY_VERIFY(fx.job(0)->thread()->ProcessId() != 0);

    // Two refusals, one for each question. The first must leave the conversion running, or closing
    // the panel would have nothing to ask about.
    fx.dialogs.answers = {false, false};
    fx.job(0)->Convert_BtnClick();
    fx.job(0)->Close_BtnClick();
    QCOMPARE(fx.dialogs.shown.size(), 2);
    QCOMPARE(fx.dialogs.shown.at(0).kind, QStringLiteral("okcancel"));
    QCOMPARE(fx.dialogs.shown.at(0).text, question);
    QCOMPARE(fx.dialogs.shown.at(1).text, closing);
    for (const FakeDialogs::Shown &shown : fx.dialogs.shown)
        QCOMPARE(shown.buttons, buttons);
    QCOMPARE(fx.job(0)->job()->state(), JobState::Converting);
    fx.dialogs.answers = {true};
    fx.job(0)->Convert_BtnClick();
    QVERIFY(AppFixture::waitEnd(fx.job(0)));
}

// The texts a question gives its buttons are those shown, and each keeps its answer.
void tst_translations::okCancelButtonTexts()
{
    QtDialogs dialogs;
    // Both answers are tried: "Stop it" has to give true and "Go on" false, so swapped buttons
    // would show.
    for (const bool abort : {true, false}) {
        QStringList texts;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                for (QAbstractButton *button : box->buttons())
                    texts << button->text();
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == (abort ? QLatin1String("Stop it") : QLatin1String("Go on")))
                        button->click();
                }
            }
        });
        closer.start();
        QCOMPARE(dialogs.askOkCancel(nullptr, QStringLiteral("?"), IDialogs::Icon::None, QStringLiteral("Stop it"),
                                     QStringLiteral("Go on")),
                 abort);
        // Sorted, because the order of a box's buttons depends on the platform's style.
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Go on"), QStringLiteral("Stop it")}));
    }
}

void tst_translations::tabsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("C") << QString();
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// In a window of its first size every page's tab of a panel is there to be read and clicked:
// no scroll arrows, no tab cut short.
void tst_translations::tabsFit()
{
    QFETCH(QString, language);
    if (!language.isEmpty())
        QVERIFY(Translations::Install(QLocale(language)));
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    TVideoConversion *job = fx.addProbed(fx.makeFile(QStringLiteral("clip.mp4")));
    QVERIFY(job);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const PanelControls panel(job->Frame());
    QTabBar *bar = panel->AboutForm->tabBar();
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->count(), 6);
    // A QTabBar keeps its scroll arrows as tool button children and shows them when the tabs do
    // not fit, so a visible one means too little room.
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
        QVERIFY2(!arrow->isVisible(), qPrintable(QStringLiteral("%1 wide").arg(bar->width())));
    for (int i = 0; i < bar->count(); ++i) {
        // The & marks the shortcut letter and is not drawn, so it must not be measured.
        const QString text = bar->tabText(i).remove(u'&');
        QVERIFY2(bar->tabRect(i).width() > bar->fontMetrics().horizontalAdvance(text), qPrintable(text));
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(text));
    }
}

void tst_translations::largeFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    QTest::newRow("C") << QString() << 1.0;
    QTest::newRow("C, font at 144 dpi") << QString() << 1.5;
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language + QStringLiteral(", font at 144 dpi"))) << language << 1.5;
}

// A larger font without layout scaling (QT_FONT_DPI=144 sets the point sizes 1.5 times as high
// in pixels): every line, button and field of a page shows its text whole, none over another,
// and the panel grows to hold them.
void tst_translations::largeFont()
{
    QFETCH(QString, language);
    QFETCH(double, scale);
    if (!language.isEmpty())
        QVERIFY(Translations::Install(QLocale(language)));
    const QFont before = QApplication::font();
    // The font belongs to the whole application, and a failed check returns from the middle of the
    // function; the guard puts the font back on each way out. The fixture is declared later, so
    // its window is gone by then.
    auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * scale);
    QApplication::setFont(large);
    AppFixture fx;
    fx.installFakeTools();
    TMain_Frm *w = fx.open();
    TVideoConversion *job = fx.addProbed(fx.makeFile(QStringLiteral("clip.mp4")));
    QVERIFY(job);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const PanelControls panel(job->Frame());
    for (int i = 0; i < panel->AboutForm->count(); ++i) {
        panel->AboutForm->setCurrentIndex(i);
        QWidget *page = panel->AboutForm->widget(i);
        // A page built while on screen shows its controls at the next turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(page->isVisible());
        QList<QWidget *> controls;
        for (QWidget *c : page->findChildren<QWidget *>()) {
            // Buttons and fields count even when empty; a label without text has nothing that
            // could be cut short.
            const bool texted = (qobject_cast<QLabel *>(c) && !qobject_cast<QLabel *>(c)->text().isEmpty())
                                || qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c);
            if (texted && c->isVisible() && !c->objectName().isEmpty())
                controls << c;
        }
        // Without controls the loops below would check nothing and pass.
        QVERIFY2(!controls.isEmpty(), qPrintable(page->objectName()));
        for (QWidget *c : std::as_const(controls)) {
            const QString name = page->objectName() + u'/' + c->objectName();
            // Controls can sit in nested containers with positions of their own, so they are
            // brought into the page's coordinates before comparing.
            const QRect at(c->mapTo(page, QPoint(0, 0)), c->size());
            QVERIFY2(page->rect().contains(at), qPrintable(name));
            QVERIFY2(c->height() >= c->fontMetrics().height(), qPrintable(name));
            if (const auto *b = qobject_cast<QAbstractButton *>(c)) {
                QVERIFY2(c->width() >= c->fontMetrics().horizontalAdvance(b->text().remove(u'&')), qPrintable(name));
            }
            for (QWidget *other : std::as_const(controls)) {
                // A container and a control inside it overlap by nature, so such pairs are passed
                // over.
                if (other == c || other->isAncestorOf(c) || c->isAncestorOf(other))
                    continue;
                const QRect there(other->mapTo(page, QPoint(0, 0)), other->size());
                QVERIFY2(!at.intersects(there), qPrintable(name + u' ' + other->objectName()));
            }
        }
    }
    // The panel holds its pages whole: the tabs are as high as the pages ask, inside the panel.
    QTabWidget *tabs = panel->AboutForm;
    QVERIFY2(tabs->height() >= tabs->minimumSizeHint().height(),
             qPrintable(QStringLiteral("%1 < %2").arg(tabs->height()).arg(tabs->minimumSizeHint().height())));
    // Looks at the last row of the tabs: 200 high at y 50 they end at row 249, so the frame must
    // be at least 250 high.
    QVERIFY(tabs->mapTo(panel->frame, QPoint(0, tabs->height() - 1)).y() < panel->frame->height());
    QVERIFY(panel->FileName_Lbl->height() >= panel->FileName_Lbl->fontMetrics().height());
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
