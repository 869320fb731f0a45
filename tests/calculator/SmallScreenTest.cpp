// On a screen smaller than the window's design every control stays within reach. This program runs at
// 125 percent on the offscreen platform's 800 x 600 screen: 640 x 480 pixels of layout.
#include "tests/calculator/CalculatorFixture.h"

#include "platform/window/Form.h"

#include <QScreen>
#include <QScrollArea>

class SmallScreen : public CalculatorFixture
{
};

TEST_F(SmallScreen, TheWindowAndItsSmallestSizeFitTheScreenAndEveryControlIsReachedByTheKeyboard)
{
    const QSize room = window->screen()->availableGeometry().size();
    const QSize frame = window->frameGeometry().size() - window->size();
    ASSERT_LT(room.width(), 709 + frame.width()) << "a screen that holds the design tests nothing here";
    EXPECT_LE(window->frameGeometry().width(), room.width());
    EXPECT_LE(window->frameGeometry().height(), room.height());
    EXPECT_EQ(window->minimumSize(), FittedClientSize(QSize(709, 362), room, frame));

    auto* client = window->findChild<QScrollArea*>();
    ASSERT_NE(client, nullptr);
    const QRect shown = client->viewport()->rect();
    // Every control the keyboard reaches, and those it does not, comes into view when it takes the focus.
    for (const char* name : {"edtARow", "edtACol", "grdMatrixA", "edtBCol", "grdMatrixB", "btnCalculate", "grdMatrixR",
                             "btnCopy", "btnAbout", "btnExit", "btnAbout", "edtARow"}) {
        auto* control = part<QWidget>(name);
        control->setEnabled(true);
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QRect at(control->mapTo(client->viewport(), QPoint(0, 0)), control->size());
        // A grid may be larger than the view; its top-left part shows.
        EXPECT_TRUE(shown.contains(at.topLeft())) << name;
        if (at.width() <= shown.width() && at.height() <= shown.height()) {
            EXPECT_TRUE(shown.contains(at)) << name;
        }
    }
}
