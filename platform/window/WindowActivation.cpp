#include "platform/window/WindowActivation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The top-level widget shown in `receiver`, unless it is a popup: a popup's own activation is not told as a
// window's.
const QWidget* OrdinaryWindow(const QObject* receiver)
{
    const auto* window = qobject_cast<const QWindow*>(receiver);
    if (window == nullptr || window->type() == Qt::Popup)
        return nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

} // namespace

bool IsFocusMoveWithinActiveWindow(const QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    if (!receiver->isWindowType())
        return false;
    const QWidget* widget = OrdinaryWindow(receiver);
    if (widget == nullptr)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Qt gives this reason to the window the keys leave for a popup; the window stays the active one.
    if (event->type() == QEvent::FocusOut)
        return reason == Qt::PopupFocusReason;
    // The keys coming back once the popup has gone: the window never stopped being the active one. One
    // that was not active (another program's window had the keys) is told as it should be, and a focus-in
    // by Tab or Backtab still goes through, as it moves the focus to the window's first or last control.
    return widget->isActiveWindow() && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason;
}
