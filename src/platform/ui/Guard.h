#pragma once

#include "core/HarvoltError.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

class QWidget;

// Runs a handler; an error it raises is shown in an error box and the program goes on.
// Every handler connection goes through this, so no exception crosses Qt's event loop.
template <typename F>
void guarded(QWidget *parent, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const HarvoltError &e) {
        dialogs().message(parent, e.text(), IDialogs::Icon::Critical);
    } catch (const std::exception &e) {
        dialogs().message(parent, QString::fromLocal8Bit(e.what()), IDialogs::Icon::Critical);
    } catch (...) {
        dialogs().message(parent, QCoreApplication::translate("Guard", "Unknown error"), IDialogs::Icon::Critical);
    }
}

// A slot wrapper: connect(button, &QPushButton::clicked, ctx, guard(parent, [..]{ ... }));
template <typename F>
auto guard(QWidget *parent, F handler)
{
    return [parent, handler = std::move(handler)](auto &&...) { guarded(parent, handler); };
}
