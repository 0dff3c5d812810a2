// The desktop's dialog of options (a file's goal is chosen in it): an unavailable option is
// disabled with its reason shown, a value its check refuses keeps OK off with the check's words,
// and OK gives the option and its value.
#include "platform/ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The tests work the real QtDialogs: answer() opens the dialog on the options of goalLike() and
// runs a callback on it, and the test then compares what chooseOption() returned.
class tst_option_dialog : public QObject
{
    Q_OBJECT

    // Runs `act` on the dialog once it is up; the dialog is closed afterwards whatever `act` did.
    IDialogs::OptionChosen answer(const IDialogs::Options &options, const std::function<void(QDialog *)> &act)
    {
        QtDialogs dialogs;
        // chooseOption() gives its answer back only once the dialog is done, so the dialog is
        // worked from a timer that ticks meanwhile. A tick that finds no visible dialog does
        // nothing, and the next one, 10 ms later, looks again.
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before `act`, so that a tick during `act` cannot run it a second time on
                // the same dialog.
                closer.stop();
                act(dialog);
                // A failed check in `act` returns early and leaves the dialog open; without this
                // reject() chooseOption() would go on waiting.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        closer.start();
        return dialogs.chooseOption(nullptr, options);
    }

    // Option 0 takes no value, option 1 offers two, and option 2 has a reason against it, which
    // makes it the unavailable one.
    static IDialogs::Options goalLike()
    {
        IDialogs::Options options;
        options.title = QStringLiteral("Goal");
        options.label = QStringLiteral("What the output is to be:");
        IDialogs::Option plain{QStringLiteral("As it is"), QString(), false, {}, QString(), QString()};
        IDialogs::Option size{QStringLiteral("Size"), QString(), true, {QStringLiteral("25 MB"), QStringLiteral("700 MB")},
                              QStringLiteral("25 MB"), QStringLiteral("at most")};
        IDialogs::Option quality{QStringLiteral("Quality"), QStringLiteral("Not with this one."), true, {}, QString(), QString()};
        options.options = {plain, size, quality};
        // An empty answer means accepted. For option 1 "700 MB" ends in MB and passes, while
        // "lots" gives "Not a size."; for option 0 "lots" would pass too, as its value is not
        // looked at.
        options.check = [](int option, const QString &value) {
            return option == 1 && !value.endsWith(QLatin1String("MB")) ? QStringLiteral("Not a size.") : QString();
        };
        return options;
    }

private slots:
    void shownAndAnswered();
    void refusedValueKeepsOkOff();
    void cancelled();
};

void tst_option_dialog::shownAndAnswered()
{
    // QVERIFY in the lambda returns from the lambda alone. The flag is set after its last check,
    // so a look cut short also fails out here.
    bool looked = false;
    const IDialogs::OptionChosen chosen = answer(goalLike(), [&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Goal"));
        // The controls are found by name: option or value, then the option's index from 0.
        auto *plain = dialog->findChild<QRadioButton *>(QStringLiteral("option0"));
        auto *size = dialog->findChild<QRadioButton *>(QStringLiteral("option1"));
        auto *quality = dialog->findChild<QRadioButton *>(QStringLiteral("option2"));
        QVERIFY(plain && size && quality);
        QVERIFY(plain->isChecked());
        QVERIFY(size->isEnabled());
        QVERIFY(!quality->isEnabled());
        QVERIFY(!dialog->findChild<QComboBox *>(QStringLiteral("value2"))->isEnabled());
        bool reasonShown = false;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            reasonShown = reasonShown || label->text() == QLatin1String("Not with this one.");
        QVERIFY(reasonShown);
        // Typing a value chooses its option.
        auto *value = dialog->findChild<QComboBox *>(QStringLiteral("value1"));
        QCOMPARE(value->currentText(), QStringLiteral("25 MB"));
        // The radio button is not touched: option0 was checked until here, and the edited text
        // alone has to move the choice to option1.
        value->setEditText(QStringLiteral("700 MB"));
        QVERIFY(size->isChecked());
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        looked = true;
        ok->click();
    });
    QVERIFY(looked);
    QCOMPARE(chosen.option, 1);
    QCOMPARE(chosen.value, QStringLiteral("700 MB"));
}

void tst_option_dialog::refusedValueKeepsOkOff()
{
    bool looked = false;
    IDialogs::Options options = goalLike();
    options.current = 1;
    const IDialogs::OptionChosen chosen = answer(options, [&](QDialog *dialog) {
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("option1"))->isChecked());
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        dialog->findChild<QComboBox *>(QStringLiteral("value1"))->setEditText(QStringLiteral("lots"));
        QVERIFY(!ok->isEnabled());
        bool told = false;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            told = told || (label->text() == QLatin1String("Not a size.") && !label->isHidden());
        QVERIFY(told);
        // Another option needs no size.
        dialog->findChild<QRadioButton *>(QStringLiteral("option0"))->setChecked(true);
        QVERIFY(ok->isEnabled());
        looked = true;
        ok->click();
    });
    QVERIFY(looked);
    QCOMPARE(chosen.option, 0);
    // The "lots" typed for option 1 is not handed on with option 0.
    QCOMPARE(chosen.value, QString());
}

void tst_option_dialog::cancelled()
{
    // Indexes start at 0, so -1 can stand for no option chosen.
    const IDialogs::OptionChosen chosen = answer(goalLike(), [](QDialog *dialog) { dialog->reject(); });
    QCOMPARE(chosen.option, -1);
}

QTEST_MAIN(tst_option_dialog)
#include "tst_option_dialog.moc"
