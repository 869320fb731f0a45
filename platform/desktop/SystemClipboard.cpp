#include "platform/desktop/SystemClipboard.h"

#include "platform/desktop/X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThreadPool>
#include <QTimer>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto ReadTimeout = std::chrono::milliseconds(ClipboardReadTimeoutMs);
// A read through Qt can take the whole deadline by itself; another starts only while nearly all of it is left.
constexpr auto FurtherReadLimit = ReadTimeout / 10;

QClipboard::Mode qtMode(ClipboardMode mode)
{
    return mode == ClipboardMode::Selection ? QClipboard::Selection : QClipboard::Clipboard;
}

// Platforms whose clipboard is shared with other programs say whether this one holds it; the others keep
// an in-process clipboard that is ours whenever we write it.
bool platformTellsOwnership()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland")) || name == QLatin1String("windows")
           || name == QLatin1String("cocoa");
}

// Qt's X11 clipboard waits seconds for an owner that never answers, twice per read; another program's
// selection is read on a connection of our own, with our own deadline.
bool readsOnItsOwnConnection(ClipboardMode mode)
{
#if QUORLIN_HAVE_XCB
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && QGuiApplication::platformName() == QLatin1String("xcb")
           && !(mode == ClipboardMode::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard());
#else
    Q_UNUSED(mode);
    return false;
#endif
}

} // namespace

void SystemClipboard::place(ClipboardMode mode, const ClipboardContent& content)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || (mode == ClipboardMode::Selection && !clipboard->supportsSelection()))
        return;
    auto* data = new QMimeData;
    for (const ClipboardFormNames& row : ClipboardFormTable()) {
        const std::string& value = content.*row.field;
        // Qt offers the text under every name programs ask for it by.
        if (row.form == ClipboardForm::Text)
            data->setText(QString::fromStdString(value));
        else if (!value.empty())
            data->setData(QString::fromLatin1(row.names.front()), QByteArray(value.data(), qsizetype(value.size())));
    }
    clipboard->setMimeData(data, qtMode(mode));
}

bool SystemClipboard::owns(ClipboardMode mode) const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    if (!platformTellsOwnership())
        return true;
    return mode == ClipboardMode::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

bool SystemClipboard::supportsSelection() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->supportsSelection();
}

void SystemClipboard::request(ClipboardMode mode, ClipboardForms forms, std::function<void(ClipboardReplies)> done)
{
    if (!readsOnItsOwnConnection(mode)) {
        // Read on a later turn of the event loop, so that what asked (a key, a menu) is done first.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [this, mode, forms, done = std::move(done)] { done(readThroughQt(mode, forms)); });
        return;
    }
#if QUORLIN_HAVE_XCB
    // The read waits on a thread of the pool (which the application joins before it ends); the answer is
    // handed back to the GUI thread.
    const Clock::time_point deadline = Clock::now() + ReadTimeout;
    QThreadPool::globalInstance()->start([mode, forms, deadline, done = std::move(done)]() mutable {
        ClipboardReplies replies = ReadX11Selection(mode, forms, deadline);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done = std::move(done), replies = std::move(replies)]() mutable { done(std::move(replies)); },
            Qt::QueuedConnection);
    });
#endif
}

ClipboardReplies SystemClipboard::readThroughQt(ClipboardMode mode, ClipboardForms forms)
{
    ClipboardReplies replies;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || (mode == ClipboardMode::Selection && !clipboard->supportsSelection()))
        return replies;
    const QMimeData* data = clipboard->mimeData(qtMode(mode));
    if (!data)
        return replies;
    QPointer<const QMimeData>& lateOffer = m_lateOffer[mode == ClipboardMode::Selection ? 1 : 0];
    if (data == lateOffer) {
        replies.late = true;
        return replies;
    }
    // The names offered come with the offer; only the data is asked of the owner.
    const QStringList offered = data->formats();
    const Clock::time_point start = Clock::now();
    bool asked = false;
    for (const ClipboardFormNames& row : ClipboardFormTable()) {
        for (const std::string_view name : row.names) {
            const QString format = QString::fromLatin1(name.data(), qsizetype(name.size()));
            if (!offered.contains(format))
                continue;
            replies.offered |= row.form;
            if (!forms.has(row.form))
                break;
            if (asked && Clock::now() - start > FurtherReadLimit) {
                replies.late = true;
                return replies;
            }
            asked = true;
            const QByteArray bytes = data->data(format);
            if (Clock::now() - start >= ReadTimeout) {
                lateOffer = data;
                replies.late = true;
                return replies;
            }
            if (bytes.isEmpty())
                continue;
            replies.replies.push_back({row.form, std::string(name), 8, bytes.toStdString()});
            break;
        }
    }
    return replies;
}
