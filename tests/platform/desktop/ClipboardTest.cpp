#include "platform/desktop/Clipboard.h"

#include "tests/support/FakeClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a request is answered with, once it is; nothing while it is not.
struct Answered
{
    std::optional<std::optional<ClipboardContent>> content;
    std::optional<ClipboardForms> forms;
};

std::shared_ptr<Answered> request(QObject* context, ClipboardForms forms = EveryClipboardForm)
{
    auto answered = std::make_shared<Answered>();
    RequestClipboard(
        context, ClipboardMode::Clipboard,
        [answered](std::optional<ClipboardContent> content) {
            EXPECT_FALSE(answered->content.has_value()) << "answered twice";
            answered->content = std::move(content);
        },
        forms);
    return answered;
}

std::shared_ptr<Answered> requestForms(QObject* context)
{
    auto answered = std::make_shared<Answered>();
    RequestClipboardForms(context, ClipboardMode::Clipboard, [answered](ClipboardForms forms) {
        EXPECT_FALSE(answered->forms.has_value()) << "answered twice";
        answered->forms = forms;
    });
    return answered;
}

std::optional<ClipboardContent> contentNow(ClipboardForms forms = EveryClipboardForm)
{
    QObject context;
    const std::shared_ptr<Answered> answered = request(&context, forms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered->content.has_value(); }));
    return answered->content.value_or(std::nullopt);
}

// Offers text and html under the names a Wayland offer lists, and counts what it is asked to hand over.
class AnnouncedOffer : public QMimeData
{
public:
    QStringList formats() const override
    {
        return {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain"), QStringLiteral("text/html")};
    }
    QStringList* asked = nullptr;

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        *asked << format;
        return format == QLatin1String("text/html") ? QByteArray("<b>5</b>") : QByteArray("5\t6");
    }
};

} // namespace

// On a platform whose clipboard lives in the program, what is placed reads back, in every form placed.
TEST(Clipboard, PlacedContentReadsBackWholeAndAnEmptyClipboardHoldsNoText)
{
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(contentNow().has_value());
    const std::string text = "1\t2,5\n\xE2\x80\xA6\r\n";
    PlaceTextOnClipboard(text);
    EXPECT_EQ(contentNow(), (ClipboardContent{text, {}}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(text));
    PlaceOnClipboard({"7", "<table><tr><td>7</td></tr></table>"});
    EXPECT_EQ(contentNow(), (ClipboardContent{"7", "<table><tr><td>7</td></tr></table>"}));
    EXPECT_EQ(contentNow(ClipboardForm::Text), (ClipboardContent{"7", {}}));
    QGuiApplication::clipboard()->clear();
}

// Where the desktop announces what it offers, a menu learns it without a read, and a paste reads the
// first name of each form it wants and no other.
TEST(Clipboard, AnnouncedFormsAreTakenWithoutAReadAndAPasteAsksOneNamePerForm)
{
    QStringList asked;
    auto* offer = new AnnouncedOffer;
    offer->asked = &asked;
    QGuiApplication::clipboard()->setMimeData(offer);
    QObject context;
    const std::shared_ptr<Answered> forms = requestForms(&context);
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms->forms.has_value(); }));
    EXPECT_EQ(*forms->forms, ClipboardForm::Text | ClipboardForm::Html);
    EXPECT_TRUE(asked.isEmpty());

    EXPECT_EQ(contentNow(ClipboardForm::Text), (ClipboardContent{"5\t6", {}}));
    EXPECT_EQ(asked, QStringList{QStringLiteral("text/plain;charset=utf-8")});
    asked.clear();
    EXPECT_EQ(contentNow(), (ClipboardContent{"5\t6", "<b>5</b>"}));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/html")}));
    QGuiApplication::clipboard()->clear();
}

// While a read is under way, other requests start none: those it covers take its answer, the others get a
// read of their own after it, unless its owner did not answer in time. An asker that is gone hears nothing.
TEST(Clipboard, OneReadAtATime)
{
    for (const bool answers : {true, false}) {
        FakeClipboard clipboard;
        clipboard.slow = true;
        clipboard.silent = !answers;
        clipboard.content = {"5", "<b>5</b>"};
        QObject context;
        const auto first = request(&context, ClipboardForm::Text);
        const auto again = request(&context, ClipboardForm::Text);
        const auto forms = requestForms(&context);
        const auto wider = request(&context, EveryClipboardForm);
        auto goneContext = std::make_unique<QObject>();
        const auto gone = request(goneContext.get(), ClipboardForm::Text);
        goneContext.reset();
        EXPECT_EQ(clipboard.reads, 1) << answers;

        clipboard.answer();
        EXPECT_FALSE(gone->content.has_value()) << answers;
        ASSERT_TRUE(first->content && again->content && forms->forms) << answers;
        if (!answers) {
            EXPECT_EQ(*first->content, std::nullopt);
            EXPECT_EQ(*again->content, std::nullopt);
            EXPECT_TRUE(forms->forms->empty());
            ASSERT_TRUE(wider->content.has_value()) << "the owner is not asked again";
            EXPECT_EQ(*wider->content, std::nullopt);
            EXPECT_EQ(clipboard.reads, 1);
            continue;
        }
        EXPECT_EQ(*first->content, (ClipboardContent{"5", {}}));
        EXPECT_EQ(*again->content, (ClipboardContent{"5", {}}));
        EXPECT_EQ(*forms->forms, ClipboardForm::Text | ClipboardForm::Html);
        EXPECT_FALSE(wider->content.has_value());
        EXPECT_EQ(clipboard.reads, 2) << "the wider request reads once the first read is over";
        clipboard.answer();
        ASSERT_TRUE(wider->content.has_value());
        EXPECT_EQ(*wider->content, (ClipboardContent{"5", "<b>5</b>"}));
    }
}

// An owner's answer counts as text only when its type is a text type and it comes in 8-bit items; each is
// decoded by its type.
TEST(Clipboard, OnlyTextRepliesAreTakenAndEachIsDecodedByItsType)
{
    FakeClipboard clipboard;
    struct Case
    {
        const char* type;
        int format;
        std::string bytes;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"UTF8_STRING", 8, "1,5 \xE2\x80\xA6", "1,5 \xE2\x80\xA6"},
        {"STRING", 8, "caf\xE9", "caf\xC3\xA9"},
        {"text/plain", 8, "1\xFF", "1\xEF\xBF\xBD"},
        {"TEXT", 8, "7", "7"},
        {"INTEGER", 32, std::string("AAAABBBB\x07\0\0\0", 12), std::nullopt},
        {"UTF8_STRING", 32, "AAAA", std::nullopt},
        {"image/png", 8, "\x89PNG", std::nullopt},
        {"", 0, "", std::nullopt},
    };
    for (const Case& c : cases) {
        clipboard.content = {c.bytes, {}, c.type, c.format};
        const std::optional<ClipboardContent> content = contentNow(ClipboardForm::Text);
        EXPECT_EQ(content ? std::optional(content->text) : std::nullopt, c.text) << c.type << " " << c.format;
    }
    // A browser's html comes in UTF-16 after a byte order mark.
    clipboard.content = {std::nullopt, std::string("\xFF\xFE<\0b\0>\0", 8)};
    EXPECT_EQ(contentNow(), (ClipboardContent{{}, "<b>"}));
}
