/*
 * Finds or creates the single SpokenValue of a window, parented to it so both share one lifetime.
 */
#include "platform/widgets/SpokenValue.h"

#include <QWidget>

SpokenValue::SpokenValue(QWidget* window)
    : QObject(window)
{
}

SpokenValue& SpokenValue::of(QWidget* window)
{
    // Only direct children count, so a nested window's record is never returned for this one.
    if (auto* known = window->findChild<SpokenValue*>(QString(), Qt::FindDirectChildrenOnly))
        return *known;
    return *new SpokenValue(window);
}
