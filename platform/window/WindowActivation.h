#pragma once

class QEvent;
class QObject;

// Whether `event` is a window's keyboard focus moving to or back from a popup of the program's own (a
// menu) while the window stays the active one. Qt tells assistive technology of every such move as the
// window's activation, and a screen reader then speaks the window's title in the middle of the menu.
// Nothing of the window changes: the application drops these events.
bool IsFocusMoveWithinActiveWindow(const QObject* receiver, const QEvent* event);
