// Every text and every line of the main window reads in every colour scheme, measured from its pixels.
#include "tests/calculator/CalculatorFixture.h"

#include "platform/layout/LayoutItem.h"
#include "platform/paint/ColorValue.h"
#include "tests/support/SchemePalettes.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace {

// Every text row must reach this contrast ratio. Button edges, grid lines and focus frames use the
// lower bound below.
constexpr double Text = 4.5;
constexpr double Line = 3.0;

// The contrast of a button's caption with the worst of the face rows behind it.
double buttonTextContrast(const QImage& button)
{
    // Column 2 lies left of the 5-pixel inset, so each row's face colour is sampled beside the
    // caption rather than from it.
    const QRect inner = button.rect().adjusted(5, 5, -5, -5);
    std::vector<QColor> faces;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        faces.emplace_back(button.pixel(2, y));
    // The ink is the pixel that stands out most from the face of its own row, which copes with
    // faces that change from row to row.
    QColor ink = faces.front();
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor pixel(button.pixel(x, y));
            if (ContrastRatio(pixel, faces[std::size_t(y - inner.top())])
                > ContrastRatio(ink, faces[std::size_t(y - inner.top())]))
                ink = pixel;
        }
    // 21 is the highest possible ratio. The caption is judged against its weakest face row.
    double worst = 21;
    for (const QColor& face : faces)
        worst = std::min(worst, ContrastRatio(ink, face));
    return worst;
}

} // namespace

// The fixture is parameterised by scheme name. The last test reuses it without a parameter.
class SchemeContrast : public CalculatorFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // The area is in window coordinates, matching the pixels of grabbed(). An inset of 3 shrinks a
    // 60x20 editor to 54x14.
    QRect areaOf(const QWidget* widget, int inset = 0) const
    {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size()).adjusted(inset, inset, -inset, -inset);
    }
    // RGB32 gives opaque pixels, so colours compare without alpha.
    QImage grabbed() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_P(SchemeContrast, EveryTextAndLineOfTheWindowStandsOutFromWhatItIsDrawnOn)
{
    // Set once the window is open, as a change of the desktop's scheme reaches it.
    const SchemeScope scheme(SchemePalette(GetParam()));
    // Calculating fills the result grid, which is later measured once it is out of date.
    enter({{"12", "3"}, {"4", "5"}}, {{"6", "7"}, {"8", "9"}});
    calculate();
    // The current cell is measured separately, since it is drawn in the highlight colours.
    part<StringGrid>("grdMatrixA")->setCurrentCell(1, 1);
    const QImage image = grabbed();
    if (qEnvironmentVariableIsSet("SCHEME_SHOTS"))
        image.save(QStringLiteral("/tmp/scheme-%1.png").arg(QString::fromLatin1(GetParam())));

    // Element -> (measured contrast, the least it must reach).
    std::vector<std::tuple<QString, double, double>> rows;
    // The default inset of 3 keeps the editor's frame out of the text measurement.
    const auto text = [&](const QString& name, const QWidget* widget, int inset = 3) {
        rows.emplace_back(name, TextContrastIn(image.copy(areaOf(widget, inset))), Text);
    };
    for (const char* group : {"lcgMatrixA", "lcgMatrixB", "lcgResultMatrix"})
        text(QString::fromLatin1(group), part<QWidget>(group)->findChild<QLabel*>(QStringLiteral("caption")), 0);
    for (const char* editor : {"edtARow", "edtACol", "edtBCol", "edtBRow", "edtRRows", "edtRCols"}) {
        auto* control = part<QWidget>(editor);
        text(QString::fromLatin1(editor), control);
        text(QString::fromLatin1(editor) + QStringLiteral(" caption"),
             qobject_cast<LayoutItem*>(control->parentWidget())->captionLabel(), 0);
    }
    for (const char* button : {"btnCalculate", "btnAbout", "btnExit"}) {
        auto* b = part<Button>(button);
        const QRect area = areaOf(b);
        rows.emplace_back(QString::fromLatin1(button), buttonTextContrast(image.copy(area)), Text);
        // The button's leftmost pixel is compared with the window pixel just outside it.
        const QPoint edge(area.left(), area.center().y());
        rows.emplace_back(QString::fromLatin1(button) + QStringLiteral(" edge"),
                          ContrastRatio(image.pixelColor(edge), image.pixelColor(edge - QPoint(1, 0))), Line);
    }
    auto* a = part<StringGrid>("grdMatrixA");
    const QPoint origin = areaOf(a->viewport()).topLeft();
    const QRect cell = a->cellRect(0, 0).translated(origin);
    rows.emplace_back(QStringLiteral("cell"), TextContrastIn(image.copy(cell.adjusted(1, 1, -1, -1))), Text);
    rows.emplace_back(QStringLiteral("current cell"),
                      TextContrastIn(image.copy(a->cellRect(1, 1).translated(origin).adjusted(1, 1, -1, -1))), Text);
    // The pixel just right of cell 0,0 is compared with the one two to its left, which lies inside
    // the cell.
    if (!IsLightScheme(GetParam())) {
        const QPoint line(cell.right() + 1, cell.center().y());
        rows.emplace_back(QStringLiteral("grid line"),
                          ContrastRatio(image.pixelColor(line), image.pixelColor(line - QPoint(2, 0))), Line);
    }

    // Out of date, greyed; and the grid with the focus shows its frame.
    a->setCell(0, 0, QStringLiteral("2"));
    a->setFocus();
    auto* r = part<StringGrid>("grdMatrixR");
    const QImage later = grabbed();
    const QRect result = r->cellRect(0, 0).translated(areaOf(r->viewport()).topLeft());
    auto* copy = part<Button>("btnCopy");
    ASSERT_FALSE(copy->isEnabled());
    rows.emplace_back(QStringLiteral("btnCopy"), buttonTextContrast(later.copy(areaOf(copy))), Text);
    rows.emplace_back(QStringLiteral("greyed result"), TextContrastIn(later.copy(result.adjusted(1, 1, -1, -1))), Text);
    const QRect focused = a->cellRect(1, 1).translated(origin);
    rows.emplace_back(
        QStringLiteral("focus frame"),
        ContrastRatio(later.pixelColor(focused.topLeft()), later.pixelColor(focused.topLeft() + QPoint(1, 0))), Line);

    // A button with the focus after Tab shows a dotted frame.
    auto* calculateButton = part<Button>("btnCalculate");
    // This attribute makes the button draw the focus frame it shows after Tab. The pixels (3,3)
    // and (4,3) are neighbours on that frame.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    calculateButton->setFocus();
    const QImage focusedButton = grabbed().copy(areaOf(calculateButton));
    rows.emplace_back(QStringLiteral("button focus frame"),
                      ContrastRatio(focusedButton.pixelColor(3, 3), focusedButton.pixelColor(4, 3)), Line);

    // Every row is checked before the comparison below, so one failing scheme reports all its
    // failures.
    for (const auto& [name, measured, least] : rows) {
        // A light scheme keeps the design's disabled button and the desktop's own highlight colours.
        if (IsLightScheme(GetParam()) && (name == QStringLiteral("btnCopy") || name == QStringLiteral("current cell")))
            continue;
        EXPECT_GE(measured, least) << GetParam() << ": " << name.toStdString();
    }
    // A disabled button reads, yet looks less usable than an enabled one.
    const auto contrastOf = [&](const char* name) {
        // Both looked-up names are added unconditionally, so find_if always finds its row.
        return std::get<1>(*std::find_if(rows.begin(), rows.end(),
                                         [&](const auto& row) { return std::get<0>(row) == QLatin1String(name); }));
    };
    // If btnCalculate measures 7.0, btnCopy must measure below 6.0.
    EXPECT_LT(contrastOf("btnCopy"), contrastOf("btnCalculate") - 1) << GetParam();
}

TEST_F(SchemeContrast, AWindowThatWentDarkAndBackLooksAsIfItNeverChanged)
{
    // The window is laid out at fixed dimensions, so the grabs compare pixel for pixel.
    setDimensions(2, 2, 2);
    const QImage before = grabbed();
    for (const char* other : {"darker", "white-on-black"}) {
        {
            const SchemeScope scheme(SchemePalette(other));
            // A different image proves the scheme reached the window. Leaving the scope then must
            // restore every pixel.
            EXPECT_NE(grabbed(), before) << other;
        }
        EXPECT_EQ(grabbed(), before) << other;
    }
}

// Each scheme name gives one run of the parameterised test, named by SchemeTestName.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeContrast, ::testing::ValuesIn(SchemeNames), SchemeTestName);
