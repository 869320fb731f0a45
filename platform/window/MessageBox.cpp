#include "platform/window/MessageBox.h"

#include "platform/Seam.h"
#include "platform/desktop/Clipboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

#include <exception>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Ctrl+C in the box copies the selected part of its text, or all of it when nothing is selected, whichever
// of its parts has the focus.
class CopiesText : public QObject
{
public:
    CopiesText(QMessageBox& box, QLabel* text)
        : QObject(&box)
        , m_text(text)
    {
        box.installEventFilter(this);
        if (m_text)
            m_text->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return QObject::eventFilter(watched, event);
        event->accept();
        if (event->type() == QEvent::KeyPress)
            copy();
        return true;
    }

private:
    void copy() const
    {
        if (!m_text)
            return;
        const QString chosen = m_text->hasSelectedText() ? m_text->selectedText() : m_text->text();
        try {
            PlaceTextOnClipboard(chosen.toStdString());
        } catch (const std::exception& error) {
            // Told as the error report tells it, in a box over this one.
            ShowMessageBox({QGuiApplication::applicationDisplayName(), ErrorReportText(QString::fromUtf8(error.what())),
                            MessageIcon::Error, m_text->window()});
        }
    }

    QLabel* m_text;
};

void showRealBox(const MessageBoxRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.caption, request.text, QMessageBox::Ok, request.owner);
    box.setTextFormat(Qt::PlainText);
    // The text can be selected, with the mouse or the keyboard, and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    new CopiesText(box, box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Modal for the whole application: every window waits until the box is dismissed.
    box.setWindowModality(Qt::ApplicationModal);
    // A box of fixed size: a title and a close button, nothing to minimise or maximise (decorations
    // drawn by Qt itself, as on Wayland, would offer them otherwise). Set last: the modality resets them.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* previousFocus = QApplication::focusWidget();
    box.exec();
    if (previousFocus)
        previousFocus->setFocus(Qt::OtherFocusReason);
}

} // namespace

QString ErrorReportText(const QString& message)
{
    if (message.isEmpty())
        return message;
    // Compare code points, so a final character outside the basic plane counts as one character.
    const QList<uint> codes = message.toUcs4();
    if (codes.isEmpty() || codes.last() <= u'.')
        return message;
    return message + u'.';
}

void ShowMessageBox(const MessageBoxRequest& request)
{
    if (MessageBoxService* standIn = Seam<MessageBoxService>::standIn())
        standIn->show(request);
    else
        showRealBox(request);
}
