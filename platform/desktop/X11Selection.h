#pragma once

#include "platform/desktop/ClipboardReply.h"

#include <chrono>

// What the owner of the X11 CLIPBOARD or PRIMARY selection offers and hands over, asked on a connection of
// our own to the display in DISPLAY, so that an owner that never answers holds nothing but this call. The
// owner is asked for its targets first; then, for each form in `forms`, for the first name it offers (the
// next one when it refuses that). Nothing when there is no owner; what came so far, marked late, when it
// has not answered by `deadline`. Safe to call from any thread. Only in builds with XCB.
ClipboardReplies ReadX11Selection(ClipboardMode mode, ClipboardForms forms,
                                  std::chrono::steady_clock::time_point deadline);
