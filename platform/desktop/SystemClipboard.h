#pragma once

#include "platform/desktop/ClipboardService.h"

#include <QPointer>

class QMimeData;

// The desktop's clipboard and primary selection. Another program's X11 selection is read on a thread of
// the pool over a connection of our own; everything else through Qt, whose reads of another program's
// Wayland offer wait on the GUI thread (a second each at most), so those are kept to the fewest.
class SystemClipboard : public ClipboardService
{
public:
    void place(ClipboardMode mode, const ClipboardContent& content) override;
    bool owns(ClipboardMode mode) const override;
    bool supportsSelection() const override;
    void request(ClipboardMode mode, ClipboardForms forms, std::function<void(ClipboardReplies)> done) override;

private:
    ClipboardReplies readThroughQt(ClipboardMode mode, ClipboardForms forms);

    // The offer whose owner did not answer in time, for the clipboard and the selection: it is not asked
    // again (Qt would wait once more for each name it has not yet asked).
    QPointer<const QMimeData> m_lateOffer[2];
};
