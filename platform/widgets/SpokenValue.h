#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// What a screen reader last heard a spin editor of one window say, and which editor said it: a reader speaks a
// new value only when it differs from the last one it spoke, whichever editor that came from.
class SpokenValue : public QObject
{
    Q_OBJECT
public:
    // The one of `window`, made on first use and gone with the window.
    static SpokenValue& of(QWidget* window);

    QPointer<QLineEdit> saidBy;
    qint64 said = 0;

private:
    explicit SpokenValue(QWidget* window);
};
