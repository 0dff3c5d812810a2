#pragma once

#include <QString>
#include <QStringList>
#include <QList>
#include <QUrl>

#include <functional>

class QWidget;

// Every question and message the program puts to the user, and the desktop services it asks for,
// go through this interface so that tests can answer them.
class IDialogs
{
public:
    enum class Icon { None, Information, Warning, Critical };
    enum class Button { Ok, Yes };

    // One of a few options, each perhaps with a value typed or picked from proposals.
    struct Option
    {
        QString caption;
        QString unavailable;   // not empty: the option cannot be chosen, and this says why
        bool takesValue = false;
        QStringList proposals; // values to pick from; any other may be typed
        QString value;         // what its value starts as
        QString hint;          // shown beside its value (what is meant, what may be typed)
    };
    struct Options
    {
        QString title;
        QString label;
        QList<Option> options;
        int current = 0;
        // Why the option's value cannot be taken (OK stays off meanwhile); empty when it can.
        std::function<QString(int option, const QString &value)> check;
    };
    struct OptionChosen
    {
        int option = -1; // -1: cancelled
        QString value;
    };

    virtual ~IDialogs() = default;

    // True for OK. A button given a text reads that instead of the standard "OK" or "Cancel":
    // where a language has one word for "cancel" and "abort", the buttons can say which is which.
    virtual bool askOkCancel(QWidget *parent, const QString &text, Icon icon = Icon::None,
                             const QString &okText = QString(), const QString &cancelText = QString()) = 0;
    // True for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text, Icon icon = Icon::None) = 0;
    // Counts `seconds` down with a Cancel button; `text` shows the seconds left in place of %1.
    // True when it reached zero, false when cancelled.
    virtual bool countdown(QWidget *parent, const QString &text, int seconds) = 0;
    // One of `buttons` (their captions, left to right); -1 when the dialog was closed without a choice.
    virtual int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) = 0;
    // One of `items` picked from a list (its position); -1 when cancelled.
    virtual int chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items) = 0;
    // One of `options.options` (an unavailable one cannot be chosen) and its value, which
    // `options.check` accepts.
    virtual OptionChosen chooseOption(QWidget *parent, const Options &options) = 0;
    // A message with a single button; `subject`, when given, is the file it is about, shown with it
    // (with many files open, the words alone do not say which).
    virtual void message(QWidget *parent, const QString &text, Icon icon = Icon::None,
                         Button button = Button::Ok, const QString &subject = QString()) = 0;
    // A file to open; empty when cancelled.
    // `filter` as QFileDialog takes it ("Caption (*.a *.b);;All Files (*)"); empty: every file.
    virtual QString chooseOpenFile(QWidget *parent, const QString &folder, const QString &filter) = 0;
    // A folder, starting in `folder`; empty when cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &folder) = 0;
    // A file to save; empty when cancelled. Replacing an existing file is confirmed by the dialog.
    virtual QString chooseSaveFile(QWidget *parent, const QString &title, const QString &folder,
                                   const QString &proposedName, const QString &filter,
                                   const QString &defaultSuffix) = 0;
    virtual void openFolder(const QString &folder) = 0;
    virtual void openUrl(const QUrl &url) = 0;
};

// The implementation in use; the program installs the Qt one at start-up, tests their own.
IDialogs &dialogs();
void setDialogs(IDialogs *impl);
