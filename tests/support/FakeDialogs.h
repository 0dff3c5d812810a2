#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Answers the program's questions from a script and records everything it was shown.
class FakeDialogs final : public IDialogs
{
public:
    struct Shown
    {
        QString kind; // "okcancel", "yesno", "countdown", "choice", "options", "message"
        QString text;
        Icon icon;
        Button button;
        QStringList buttons; // the texts a question gave its buttons; empty for the standard ones
        QString subject; // the file a message is about
    };

    FakeDialogs();
    ~FakeDialogs() override;

    // Answers for the next questions, in order; with none left a question is answered true
    // (OK/Yes) and the fact is recorded in unexpected.
    QList<bool> answers;
    // Answers for the next askChoice calls (button positions, -1 for closing the dialog); with
    // none left the first button is chosen and the fact is recorded in unexpected.
    QList<int> choices;
    // Answers for the next chooseOption calls; with none left the dialog is cancelled and the
    // fact is recorded in unexpected. An answer whose option is unavailable, or whose value the
    // check refuses, counts as unexpected too (the real dialog would not let it through): the
    // dialog is then cancelled, and the check's words recorded in optionProblems.
    QList<OptionChosen> optionAnswers;
    // The options each chooseOption call was shown, in order.
    QList<Options> optionsShown;
    QStringList optionProblems;
    QString openFileAnswer;
    QString folderAnswer;
    QString saveFileAnswer;

    QList<Shown> shown;
    QStringList openedFolders;
    QList<QUrl> openedUrls;
    QStringList openFolderRequests; // the folder each file-open dialog started in
    QStringList openFileFilters;    // the filter each file-open dialog was given
    QStringList chooseFolderRequests; // the folder each folder dialog started in
    QStringList saveRequests;       // "title|folder|name|filter|suffix" of each save dialog
    int unexpected = 0;
    // Runs while a question is open (before it is answered), as the event loop would run
    // other deliveries meanwhile.
    std::function<void(const QString &text)> whileAsking;

    QStringList texts() const;
    void clear();

    bool askOkCancel(QWidget *parent, const QString &text, Icon icon = Icon::None, const QString &okText = QString(),
                     const QString &cancelText = QString()) override;
    bool askYesNo(QWidget *parent, const QString &text, Icon icon) override;
    // Answered from `answers` (true: it reached zero); recorded with the starting seconds in its text.
    bool countdown(QWidget *parent, const QString &text, int seconds) override;
    int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) override;
    // Answered from `choices` as askChoice is.
    int chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items) override;
    // Recorded in shown ("options", the title) and optionsShown; answered from optionAnswers.
    OptionChosen chooseOption(QWidget *parent, const Options &options) override;
    void message(QWidget *parent, const QString &text, Icon icon, Button button, const QString &subject) override;
    QString chooseOpenFile(QWidget *parent, const QString &folder, const QString &filter) override;
    QString chooseFolder(QWidget *parent, const QString &folder) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &folder,
                           const QString &proposedName, const QString &filter,
                           const QString &defaultSuffix) override;
    void openFolder(const QString &folder) override;
    void openUrl(const QUrl &url) override;

private:
    bool nextAnswer();
};
