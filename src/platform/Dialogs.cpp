#include "platform/Dialogs.h"

namespace {

// Used until the program installs its own: answers nothing, shows nothing.
class SilentDialogs final : public IDialogs
{
public:
    bool askOkCancel(QWidget *, const QString &, Icon, const QString &, const QString &) override { return false; }
    bool askYesNo(QWidget *, const QString &, Icon) override { return false; }
    bool countdown(QWidget *, const QString &, int) override { return false; }
    int askChoice(QWidget *, const QString &, const QStringList &) override { return -1; }
    int chooseItem(QWidget *, const QString &, const QString &, const QStringList &) override { return -1; }
    // The empty braces leave `option` at its default of -1, which callers read as cancelled.
    OptionChosen chooseOption(QWidget *, const Options &) override { return {}; }
    void message(QWidget *, const QString &, Icon, Button, const QString &) override {}
    QString chooseOpenFile(QWidget *, const QString &, const QString &) override { return QString(); }
    QString chooseFolder(QWidget *, const QString &) override { return QString(); }
    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &,
                           const QString &, const QString &) override { return QString(); }
    void openFolder(const QString &) override {}
    void openUrl(const QUrl &) override {}
};

SilentDialogs g_silent;
IDialogs *g_current = &g_silent;

} // namespace

IDialogs &dialogs()
{
    return *g_current;
}

// Takes no ownership: `impl` must outlive its use here, and its owner passes null before
// destroying it, which brings the silent one back.
void setDialogs(IDialogs *impl)
{
    g_current = impl ? impl : &g_silent;
}
