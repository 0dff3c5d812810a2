/*
 * Declares the Qt Widgets side of IDialogs, so that callers ask questions through the interface
 * and get plain values back. The class adds no fields, so calls do not depend on each other's
 * order.
 */
#pragma once

#include "platform/Dialogs.h"

// The desktop implementation: QMessageBox, QFileDialog, QDesktopServices.
class QtDialogs final : public IDialogs
{
public:
    // Default arguments follow the static type: a call through IDialogs uses the defaults declared
    // there, not these.
    bool askOkCancel(QWidget *parent, const QString &text, Icon icon = Icon::None, const QString &okText = QString(),
                     const QString &cancelText = QString()) override;
    bool askYesNo(QWidget *parent, const QString &text, Icon icon) override;
    // The text needs a %1, which is replaced by the seconds left.
    bool countdown(QWidget *parent, const QString &text, int seconds) override;
    int askChoice(QWidget *parent, const QString &text, const QStringList &buttons) override;
    int chooseItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items) override;
    // Cancelling returns a default OptionChosen; otherwise it holds the option's position and its
    // trimmed value.
    OptionChosen chooseOption(QWidget *parent, const Options &options) override;
    void message(QWidget *parent, const QString &text, Icon icon, Button button, const QString &subject = QString()) override;
    QString chooseOpenFile(QWidget *parent, const QString &folder, const QString &filter) override;
    QString chooseFolder(QWidget *parent, const QString &folder) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &folder,
                           const QString &proposedName, const QString &filter,
                           const QString &defaultSuffix) override;
    void openFolder(const QString &folder) override;
    void openUrl(const QUrl &url) override;
};
