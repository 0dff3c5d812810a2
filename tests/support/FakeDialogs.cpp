/*
 * Takes the place of the program's dialogs: the constructor hands the object to setDialogs, the
 * destructor hands over nullptr. A question is first recorded in shown, then whileAsking runs if
 * it is set, then an answer is taken from the front of a queue: answers for true/false questions,
 * choices for positions, optionAnswers for options. File and folder dialogs record the request and
 * return a fixed answer instead.
 */
#include "FakeDialogs.h"

FakeDialogs::FakeDialogs()
{
    setDialogs(this);
}

FakeDialogs::~FakeDialogs()
{
    // An earlier fake is not put back, so the lifetimes of two fakes must not overlap.
    setDialogs(nullptr);
}

QStringList FakeDialogs::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}

void FakeDialogs::clear()
{
    // Unused answers go along with the records, so that leftovers of one step cannot answer the
    // questions of the next.
    answers.clear();
    choices.clear();
    shown.clear();
    openedFolders.clear();
    openedUrls.clear();
    openFolderRequests.clear();
    chooseFolderRequests.clear();
    saveRequests.clear();
    optionAnswers.clear();
    optionsShown.clear();
    optionProblems.clear();
    unexpected = 0;
}

// One queue serves askOkCancel, askYesNo and countdown, so a script lists its answers in the order
// the questions come, whatever their kind.
bool FakeDialogs::nextAnswer()
{
    if (answers.isEmpty()) {
        ++unexpected;
        return true;
    }
    return answers.takeFirst();
}

bool FakeDialogs::askOkCancel(QWidget *, const QString &text, Icon icon, const QString &okText,
                              const QString &cancelText)
{
    // One text is enough to record both: "Stop" with an empty cancel text gives {"Stop", ""}.
    const QStringList buttons = okText.isEmpty() && cancelText.isEmpty() ? QStringList() : QStringList{okText, cancelText};
    // Recorded before whileAsking runs, so the hook finds this question last in shown. The answer
    // is taken after it, so the hook may still add one, and a question asked from within the hook
    // takes its answer first.
    shown.append({QStringLiteral("okcancel"), text, icon, Button::Ok, buttons, QString()});
    if (whileAsking)
        whileAsking(text);
    return nextAnswer();
}

bool FakeDialogs::askYesNo(QWidget *, const QString &text, Icon icon)
{
    shown.append({QStringLiteral("yesno"), text, icon, Button::Yes, {}, QString()});
    if (whileAsking)
        whileAsking(text);
    return nextAnswer();
}

bool FakeDialogs::countdown(QWidget *, const QString &text, int seconds)
{
    // With 10 seconds "Closing in %1" is recorded as "Closing in 10", while whileAsking gets the
    // text with its %1.
    shown.append({QStringLiteral("countdown"), text.arg(seconds), Icon::Warning, Button::Ok, {}, QString()});
    if (whileAsking)
        whileAsking(text);
    return nextAnswer();
}

int FakeDialogs::askChoice(QWidget *, const QString &text, const QStringList &buttons)
{
    // "Save?" with the buttons Yes and No is recorded as "Save?|Yes|No".
    shown.append({QStringLiteral("choice"), text + u'|' + buttons.join(u'|'), Icon::None, Button::Ok, {}, QString()});
    if (whileAsking)
        whileAsking(text);
    if (choices.isEmpty()) {
        ++unexpected;
        return 0;
    }
    return choices.takeFirst();
}

int FakeDialogs::chooseItem(QWidget *parent, const QString &title, const QString &, const QStringList &items)
{
    return askChoice(parent, title, items);
}

IDialogs::OptionChosen FakeDialogs::chooseOption(QWidget *, const Options &options)
{
    shown.append({QStringLiteral("options"), options.title, Icon::None, Button::Ok, {}, QString()});
    optionsShown.append(options);
    if (whileAsking)
        whileAsking(options.title);
    if (optionAnswers.isEmpty()) {
        ++unexpected;
        return {};
    }
    const OptionChosen answer = optionAnswers.takeFirst();
    if (answer.option < 0)
        return {};
    // The range is tested first, since at() must not be called with a position past the end: with
    // three options, 3 is already refused.
    if (answer.option >= options.options.size() || !options.options.at(answer.option).unavailable.isEmpty()) {
        ++unexpected;
        return {};
    }
    if (options.check) {
        const QString why = options.check(answer.option, answer.value);
        if (!why.isEmpty()) {
            optionProblems.append(why);
            ++unexpected;
            return {};
        }
    }
    return answer;
}

void FakeDialogs::message(QWidget *, const QString &text, Icon icon, Button button, const QString &subject)
{
    shown.append({QStringLiteral("message"), text, icon, button, {}, subject});
}

QString FakeDialogs::chooseOpenFile(QWidget *, const QString &folder, const QString &filter)
{
    openFolderRequests.append(folder);
    openFileFilters.append(filter);
    return openFileAnswer;
}

QString FakeDialogs::chooseFolder(QWidget *, const QString &folder)
{
    chooseFolderRequests.append(folder);
    return folderAnswer;
}

QString FakeDialogs::chooseSaveFile(QWidget *, const QString &title, const QString &folder,
                                    const QString &proposedName, const QString &filter,
                                    const QString &defaultSuffix)
{
    saveRequests.append(QStringList{title, folder, proposedName, filter, defaultSuffix}.join(u'|'));
    return saveFileAnswer;
}

void FakeDialogs::openFolder(const QString &folder)
{
    openedFolders.append(folder);
}

void FakeDialogs::openUrl(const QUrl &url)
{
    openedUrls.append(url);
}
