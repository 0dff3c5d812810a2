/*
 * Shows modal message boxes, file pickers and small forms with Qt Widgets and turns what the user
 * did into a bool, an index, a path or an OptionChosen. Questions with standard buttons go through
 * run; the button list, the countdown and the option form build their own dialog, as they need
 * custom captions, a timer or more widgets. Dialogs built here live on the stack for one call, and
 * exec() blocks in a nested event loop until they close, so nothing is kept between calls.
 */
#include "platform/ui/QtDialogs.h"

#include "core/Translations.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QMessageBox::Icon toQt(IDialogs::Icon icon)
{
    switch (icon) {
    case IDialogs::Icon::Information: return QMessageBox::Information;
    case IDialogs::Icon::Warning: return QMessageBox::Warning;
    case IDialogs::Icon::Critical: return QMessageBox::Critical;
    case IDialogs::Icon::None: break;
    }
    // Reached for None. The switch has no default case, so a compiler can warn when an Icon is
    // added without a mapping.
    return QMessageBox::NoIcon;
}

// Returns the pressed button as its StandardButton value, which callers compare with the one that
// means yes. Keys in texts must be among buttons, because box.button() gives null for others.
int run(QWidget *parent, const QString &text, IDialogs::Icon icon, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, const QHash<QMessageBox::StandardButton, QString> &texts = {},
        const QString &subject = QString())
{
    QMessageBox box(toQt(icon), Translations::ProgramName(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // An empty caption keeps Qt's own, translated button text.
        if (!it.value().isEmpty())
            box.button(it.key())->setText(it.value());
    }
    if (!subject.isEmpty())
        box.setInformativeText(subject);
    return box.exec();
}

} // namespace

// Esc or closing the box counts as Cancel, so it gives false; Enter takes the default, OK.
bool QtDialogs::askOkCancel(QWidget *parent, const QString &text, Icon icon, const QString &okText,
                            const QString &cancelText)
{
    return run(parent, text, icon, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
               {{QMessageBox::Ok, okText}, {QMessageBox::Cancel, cancelText}})
           == QMessageBox::Ok;
}

// With no Cancel button, Qt treats the single No button as the escape button, so closing the box
// gives false.
bool QtDialogs::askYesNo(QWidget *parent, const QString &text, Icon icon)
{
    return run(parent, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::message(QWidget *parent, const QString &text, Icon icon, Button button, const QString &subject)
{
    // Everything but Button::Yes is shown as OK. The one button is also the default, and the
    // answer is not needed.
    const auto b = button == Button::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    run(parent, text, icon, b, b, {}, subject);
}

QString QtDialogs::chooseOpenFile(QWidget *parent, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString QtDialogs::chooseFolder(QWidget *parent, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), folder);
}

// Uses a dialog object because the static getSaveFileName() takes no default suffix. With the
// suffix "xml", a typed "list" comes back as "list.xml". Cancelling gives an empty string.
QString QtDialogs::chooseSaveFile(QWidget *parent, const QString &title, const QString &folder,
                                  const QString &proposedName, const QString &filter,
                                  const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::openFolder(const QString &folder)
{
    // fromLocalFile() is needed because a bare path such as C:/Videos would be parsed as a URL
    // with the scheme "c".
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtDialogs::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

// Returns the position in buttons of the one pressed. With an empty list Qt adds an OK button of
// its own, which is not in added, so the result is -1.
int QtDialogs::askChoice(QWidget *parent, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Question, Translations::ProgramName(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added.append(box.addButton(caption, QMessageBox::AcceptRole));
    if (!added.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton *>(added.constFirst()));
    box.exec();
    return int(added.indexOf(box.clickedButton()));
}

int QtDialogs::chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, title, label, items, 0, false, &ok);
    // The list is not editable, so the chosen text is one of the items. It is looked up by text:
    // of two equal items, the position of the first is returned.
    return ok ? int(items.indexOf(chosen)) : -1;
}

// Returns true when the time runs out and false when the user cancels. With seconds = 3 the box
// shows 3, 2, 1, and the third tick closes it.
bool QtDialogs::countdown(QWidget *parent, const QString &text, int seconds)
{
    QMessageBox box(QMessageBox::Warning, Translations::ProgramName(), text.arg(seconds), QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    int left = seconds;
    bool reached = seconds <= 0;
    QTimer tick;
    tick.setInterval(1000);
    // Capturing locals by reference works because exec() below keeps this frame alive while the
    // timer runs.
    QObject::connect(&tick, &QTimer::timeout, &box, [&] {
        if (--left > 0) {
            box.setText(text.arg(left));
            return;
        }
        // The outcome travels through this flag; the code given to done() only ends exec().
        reached = true;
        box.done(QMessageBox::Ok);
    });
    // Zero or negative seconds count as run out, without showing the box.
    if (reached)
        return true;
    tick.start();
    box.exec();
    return reached;
}

IDialogs::OptionChosen QtDialogs::chooseOption(QWidget *parent, const Options &options)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(options.title.isEmpty() ? Translations::ProgramName() : options.title);
    auto *column = new QVBoxLayout(&dialog);
    if (!options.label.isEmpty())
        column->addWidget(new QLabel(options.label, &dialog));
    // Declared after dialog, its parent, so it is destroyed first and the dialog does not try to
    // delete an object on the stack.
    QButtonGroup group(&dialog);
    QList<QComboBox *> values;
    for (int i = 0; i < options.options.size(); ++i) {
        const Option &option = options.options.at(i);
        auto *radio = new QRadioButton(option.caption, &dialog);
        radio->setObjectName(QStringLiteral("option%1").arg(i));
        radio->setEnabled(option.unavailable.isEmpty());
        // The button's id is the option's position, the same index that values, options.check and
        // the result use.
        group.addButton(radio, i);
        column->addWidget(radio);
        QComboBox *value = nullptr;
        if (option.takesValue) {
            value = new QComboBox(&dialog);
            value->setObjectName(QStringLiteral("value%1").arg(i));
            value->setEditable(true);
            value->setInsertPolicy(QComboBox::NoInsert);
            value->addItems(option.proposals);
            // Must follow addItems(), since filling an empty combo box selects its first entry and
            // puts that text in the field.
            value->setEditText(option.value);
            value->setEnabled(option.unavailable.isEmpty());
            auto *row = new QHBoxLayout;
            row->setContentsMargins(24, 0, 0, 0);
            row->addWidget(value, 1);
            if (!option.hint.isEmpty())
                row->addWidget(new QLabel(option.hint, &dialog));
            column->addLayout(row);
        }
        // Appended even when null, to keep values in step with the button ids.
        values.append(value);
        if (!option.unavailable.isEmpty()) {
            auto *why = new QLabel(option.unavailable, &dialog);
            why->setWordWrap(true);
            why->setEnabled(false);
            why->setContentsMargins(24, 0, 0, 0);
            column->addWidget(why);
        }
    }
    auto *problem = new QLabel(&dialog);
    problem->setWordWrap(true);
    column->addWidget(problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Gives an empty string for no selection (id -1) and for an option without a value field.
    auto valueOf = [&values](int i) {
        return i >= 0 && i < values.size() && values.at(i) ? values.at(i)->currentText() : QString();
    };
    // OK is enabled only while an option is chosen and options.check, if set, returns no
    // objection; an objection is shown above the buttons.
    auto recheck = [&] {
        const int chosen = group.checkedId();
        const QString why = chosen < 0 || !options.check ? QString() : options.check(chosen, valueOf(chosen));
        problem->setText(why);
        problem->setVisible(!why.isEmpty());
        buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen >= 0 && why.isEmpty());
    };
    // Connected only after the fields are filled, so that their initial texts do not select an
    // option.
    for (int i = 0; i < values.size(); ++i) {
        QComboBox *value = values.at(i);
        if (!value)
            continue;
        QObject::connect(value, &QComboBox::editTextChanged, &dialog, [&, i] {
            if (QAbstractButton *radio = group.button(i); radio && !radio->isChecked())
                radio->setChecked(true);
            // Needed even when the radio button was already on, since then no toggle reports the
            // new text.
            recheck();
        });
    }
    // Moving from option 0 to 2 toggles both; reacting to the one switched on gives a single
    // check.
    QObject::connect(&group, &QButtonGroup::idToggled, &dialog, [&](int, bool on) {
        if (on)
            recheck();
    });
    // An unknown or unavailable current option leaves nothing selected, and OK stays disabled
    // until the user picks one.
    if (QAbstractButton *current = group.button(options.current); current && current->isEnabled())
        current->setChecked(true);
    // With no preselection no signal has fired, so this sets the first state of the label and OK.
    recheck();
    if (dialog.exec() != QDialog::Accepted || group.checkedId() < 0)
        return {};
    return {group.checkedId(), valueOf(group.checkedId()).trimmed()};
}
