#include "about/About.h"

#include "controls/ZelGradPanel.h"
#include "controls/ZelLinkLabel.h"
#include "platform/paint/ColorValue.h"
#include "platform/paint/PixelFont.h"
#include "platform/paint/Scheme.h"
#include "platform/widgets/Button.h"
#include "platform/window/ErrorReport.h"
#include "platform/window/Form.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

TfrmAbout* frmAbout = nullptr;

namespace {

const QString DialogFontFace = QStringLiteral("System");
const QString LabelFontFace = QStringLiteral("MS Sans Serif");
const QString TitleFontFace = QStringLiteral("Times New Roman");
constexpr int DialogFontPixels = 13;
constexpr int LabelFontPixels = 13;
constexpr int SmallFontPixels = 11;
constexpr int TitleFontPixels = 35;

constexpr TColor GradientEnd = RgbColor(232, 232, 255);
const QString LogoPath = QStringLiteral(":/logo/logo.png");
constexpr double MiddleGreyContrast = 4.58; // the ratio of a grey that stands as far from black as from white
constexpr int SmallestFittedPixels = 8;
const QString LogoPath2x = QStringLiteral(":/logo/logo@2x.png");
const QString WebsiteUrl = QStringLiteral("http://www.zelmoor.example/");
const QString CopyrightNotice = QStringLiteral(u"Copyright \u00A9 2009 Zelmoor Software");

constexpr QPoint LogoPos(10, 10);
constexpr QPoint ProgNamePos(125, 10);
constexpr QPoint DescPos(125, 55);
constexpr QPoint VersionPos(125, 70);
constexpr QPoint WebsitePos(125, 95);
constexpr QRect CopyrightRect(161, 125, 193, 13); // its right edge, x = 354, stays put
constexpr QRect BevelLineRect(10, 150, 344, 3);
constexpr QRect OkRect(137, 163, 90, 25);
// The texts stay between the column they start in and the right end of the etched line.
constexpr int TextColumnLeft = 125;
constexpr int TextRight = 354;

// The colour is the label's own; everything else follows its parent.
void setTextColor(QWidget& widget, const QColor& color)
{
    if (widget.palette().color(QPalette::WindowText) == color && widget.palette().resolveMask() != 0)
        return;
    QPalette colors;
    colors.setColor(QPalette::WindowText, color);
    widget.setPalette(colors);
}

// A transparent label: paints only its text, in plain text (an ampersand is just an ampersand).
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint pos)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(pos);
    FitLabelWithin(*label, TextColumnLeft, TextRight);
    return label;
}

// The white ground of the picture, keyed out by the colour of its bottom-left pixel. Screens denser
// than 100 percent get the picture drawn at twice the size, which they show at the same size. On a dark
// ground the black drawing is shown in white.
QPixmap transparentLogo(qreal devicePixelRatio, bool onDarkGround)
{
    const bool dense = devicePixelRatio > 1.0;
    QPixmap logo(dense ? LogoPath2x : LogoPath);
    if (logo.isNull())
        return logo;
    if (onDarkGround) {
        QImage inverted = logo.toImage();
        inverted.invertPixels();
        logo = QPixmap::fromImage(inverted);
    }
    const QColor key = logo.toImage().pixelColor(0, logo.height() - 1);
    logo.setMask(logo.createMaskFromColor(key, Qt::MaskInColor));
    logo.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return logo;
}

// An etched separator: a shadow line over a highlight line along the bottom of its rectangle.
class BevelLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        RunGuarded([this] {
            QPainter canvas(this);
            canvas.fillRect(QRect(0, height() - 2, width(), 1), ResolveColor(clBtnShadow));
            canvas.fillRect(QRect(0, height() - 1, width(), 1), ResolveColor(clBtnHighlight));
        });
    }
};

} // namespace

QString VersionText(const FileVersion& version)
{
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.release);
}

void FitLabelToText(QLabel& label)
{
    const int right = label.x() + label.width();
    label.resize(label.sizeHint());
    if (label.alignment() & Qt::AlignRight)
        label.move(right - label.width(), label.y());
}

void FitLabelWithin(QLabel& label, int left, int right)
{
    FitLabelToText(label);
    // The face shown is whatever the machine has in place of the one asked for; it is measured, not assumed.
    QFont font = label.font();
    while ((label.x() < left || label.x() + label.width() > right) && font.pixelSize() > SmallestFittedPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
        FitLabelToText(label);
    }
}

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(PixelFont(DialogFontFace, DialogFontPixels));

    pnlBase = new TZelGradPanel(this);
    pnlBase->setObjectName(QStringLiteral("pnlBase"));
    pnlBase->setBeginColor(clWhite);
    pnlBase->setEndColor(GradientEnd);
    pnlBase->setBevelOuter(bvNone);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pnlBase);

    imgLogo = new QLabel(pnlBase);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setScaledContents(true);
    imgLogo->setAccessibleName(QStringLiteral("Quorlin logo"));

    lblProgName = addLabel(pnlBase, "lblProgName", QStringLiteral("Quorlin"), PixelFont(TitleFontFace, TitleFontPixels),
                           ProgNamePos);
    lblDesc = addLabel(pnlBase, "lblDesc", QStringLiteral("Finite Mathematics Matrix Calculator"),
                       PixelFont(LabelFontFace, LabelFontPixels), DescPos);
    lblVersion = addLabel(pnlBase, "lblVersion", QStringLiteral("Version"), PixelFont(LabelFontFace, LabelFontPixels),
                          VersionPos);
    lblCopyright = new QLabel(pnlBase);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setTextFormat(Qt::PlainText);
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCopyright->setFont(PixelFont(LabelFontFace, SmallFontPixels));
    lblCopyright->setGeometry(CopyrightRect);
    lblCopyright->setText(CopyrightNotice);
    FitLabelWithin(*lblCopyright, TextColumnLeft, TextRight);

    bvlLine = new BevelLine(pnlBase);
    bvlLine->setObjectName(QStringLiteral("bvlLine"));
    bvlLine->setGeometry(BevelLineRect);

    lblWebsite = new TZelLinkLabel(pnlBase);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->setText(QStringLiteral("Zelmoor Software"));
    TFont normal = lblWebsite->Font();
    normal.font.setFamily(LabelFontFace);
    normal.font.setPixelSize(LabelFontPixels);
    normal.color = clBlue;
    lblWebsite->setFont(normal);
    TFont active = lblWebsite->FontActive();
    active.font.setFamily(LabelFontFace);
    active.font.setPixelSize(LabelFontPixels);
    active.color = clRed;
    lblWebsite->setFontActive(active);
    lblWebsite->setURL(WebsiteUrl);
    lblWebsite->move(WebsitePos);
    lblWebsite->adjustSize();

    btnOk = new Button(QStringLiteral("&Ok"), pnlBase);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setFont(PixelFont(LabelFontFace, SmallFontPixels));
    btnOk->setLook(Button::Look::Native);
    btnOk->setGeometry(OkRect);
    btnOk->setDefault(true);
    btnOk->setFocusPolicy(Qt::StrongFocus);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // The link is reached by Tab after Ok and opened with Enter or Space, the keyboard's way to the site.
    lblWebsite->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(btnOk, lblWebsite);
    btnOk->setFocus(Qt::OtherFocusReason);

    FollowScheme(this, [this] { applySchemeColors(); });
    FormCreate(this);
}

void TfrmAbout::applySchemeColors()
{
    // The labels are drawn on the gradient: readable on both of its ends.
    const QColor begin = SchemeColor(clWhite, FixedUse::Surface);
    const QColor end = SchemeColor(GradientEnd, FixedUse::Surface);
    const QColor black = SchemeColor(clBlack, FixedUse::Text, {begin, end});
    for (QLabel* label : {lblProgName, lblDesc, lblVersion})
        setTextColor(*label, black);
    setTextColor(*lblCopyright, SchemeColor(clGray, FixedUse::Text, {begin, end}));
    btnOk->setHoverColor(ResolveColor(clBtnHighlight));
    loadLogo();
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate(QObject*)
{
    lblVersion->setText(QStringLiteral("Version ") + GetVersionText());
    FitLabelWithin(*lblVersion, TextColumnLeft, TextRight);
    // A screen reader reads out a dialog's labels of three words or more by themselves; the name and
    // the version are shorter, so the dialog's description carries them.
    setAccessibleDescription(lblProgName->text() + QStringLiteral(", ") + lblVersion->text());
}

QString TfrmAbout::GetVersionText()
{
    return VersionText(ProgramFileVersion);
}

int TfrmAbout::ShowModal(QWidget* over)
{
    if (!std::exchange(m_placed, true))
        placeFirstTime(over);
    // Where a program cannot place its windows (Wayland), the compositor centres a dialog over the
    // window it belongs to, if it is told which one that is.
    create();
    if (over != nullptr && over->window()->windowHandle() != nullptr)
        windowHandle()->setTransientParent(over->window()->windowHandle());
    return exec();
}

void TfrmAbout::placeFirstTime(const QWidget* over)
{
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = over ? over->frameGeometry() : screen->geometry();
    // The frame is known only once the native window exists; a window manager that frames it later
    // still reports the client size, the best guess there is.
    create();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(CentredPosition(outer, area, screen->virtualGeometry().topLeft()));
}

void TfrmAbout::loadLogo()
{
    // Darker than the middle grey that black and white text read equally well on.
    const bool darkGround = ContrastRatio(SchemeColor(GradientEnd, FixedUse::Surface), Qt::black) < MiddleGreyContrast;
    imgLogo->setPixmap(transparentLogo(devicePixelRatioF(), darkGround));
    imgLogo->setGeometry(QRect(LogoPos, imgLogo->pixmap().deviceIndependentSize().toSize()));
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // Every showing starts at Ok, wherever the focus was left the last time: Enter then closes the box.
    btnOk->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

bool TfrmAbout::event(QEvent* event)
{
    // Moved to a screen of another density: the logo follows, the rest repaints by itself.
    if (event->type() == QEvent::ScreenChangeInternal)
        RunGuarded([this] { loadLogo(); });
    return QDialog::event(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Esc acts on the Ok button, as Enter does: both close with the Ok result.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        btnOk->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
