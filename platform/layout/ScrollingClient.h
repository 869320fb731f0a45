#pragma once

#include <QScrollArea>

// Holds a window's whole layout. At the layout's own size and above it is invisible: the layout fills it
// exactly. On a screen too small for the layout, the layout first gives up what room its parts can spare,
// then scrolls, and whatever control takes the keyboard focus is scrolled into view.
class ScrollingClient : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollingClient(QWidget* content, QWidget* parent = nullptr);

private:
    void showFocused(QWidget* now);
};
