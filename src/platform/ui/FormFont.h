#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The font the program's fixed-size forms are laid out for: Tahoma 8, or what the system gives
// for it.
inline QFont FormFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

// Set on the form, so that its children inherit it.
inline void UseFormFont(QWidget *form)
{
    form->setFont(FormFont());
}
