#include "platform/layout/ScrollingClient.h"

#include <QApplication>
#include <QScrollBar>

ScrollingClient::ScrollingClient(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // The window's own ground shows through, as if the layout sat on it directly.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    content->setAutoFillBackground(false);
    // Tab is followed by QScrollArea itself; a focus given by a program (a cell to correct) as well.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
}

void ScrollingClient::showFocused(QWidget* now)
{
    if (!now || !widget() || !widget()->isAncestorOf(now))
        return;
    if (!horizontalScrollBar()->isVisible() && !verticalScrollBar()->isVisible())
        return;
    ensureWidgetVisible(now, 0, 0);
}
