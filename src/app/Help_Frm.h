#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTextBrowser;

// The short help page (F1): the placeholders a preset's command may hold, one line each, and what
// each menu item does, with its shortcut.
class Help_Frm : public QDialog
{
    Q_OBJECT
public:
    struct Item
    {
        QString caption;  // the menu item's text
        QString shortcut; // as the menu shows it; empty for none
        QString what;     // what it does
    };
    explicit Help_Frm(const QList<Item> &menuItems, QWidget *parent = nullptr);

    // The page's text, as rich text.
    QString pageText() const;
    // What the placeholder of that kind becomes, in a sentence.
    static QString placeholderText(int kind);

private:
    QTextBrowser *Help_Txt = nullptr;
};
