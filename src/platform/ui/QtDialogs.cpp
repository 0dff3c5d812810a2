#include "platform/ui/QtDialogs.h"

#include "core/Translations.h"

#include <QApplication>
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
    return QMessageBox::NoIcon;
}

int run(QWidget *parent, const QString &text, IDialogs::Icon icon, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, const QHash<QMessageBox::StandardButton, QString> &texts = {},
        const QString &subject = QString())
{
    QMessageBox box(toQt(icon), Translations::ProgramName(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (!it.value().isEmpty())
            box.button(it.key())->setText(it.value());
    }
    if (!subject.isEmpty())
        box.setInformativeText(subject);
    return box.exec();
}

} // namespace

bool QtDialogs::askOkCancel(QWidget *parent, const QString &text, Icon icon, const QString &okText,
                            const QString &cancelText)
{
    return run(parent, text, icon, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
               {{QMessageBox::Ok, okText}, {QMessageBox::Cancel, cancelText}})
           == QMessageBox::Ok;
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &text, Icon icon)
{
    return run(parent, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::message(QWidget *parent, const QString &text, Icon icon, Button button, const QString &subject)
{
    const auto b = button == Button::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    run(parent, text, icon, b, b, {}, subject);
}

QString QtDialogs::chooseOpenFile(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder);
}

QString QtDialogs::chooseFolder(QWidget *parent, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), folder);
}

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
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void QtDialogs::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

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
    return ok ? int(items.indexOf(chosen)) : -1;
}

bool QtDialogs::countdown(QWidget *parent, const QString &text, int seconds)
{
    QMessageBox box(QMessageBox::Warning, Translations::ProgramName(), text.arg(seconds), QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    int left = seconds;
    bool reached = seconds <= 0;
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &box, [&] {
        if (--left > 0) {
            box.setText(text.arg(left));
            return;
        }
        reached = true;
        box.done(QMessageBox::Ok);
    });
    if (reached)
        return true;
    tick.start();
    box.exec();
    return reached;
}
