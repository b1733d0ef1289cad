// What the import dialog lets the toolkit's loader build live: an object
// whose build would keep the window system busy for seconds (many controls
// or long texts, references expanded) is refused for its size.
#include "xrcimport/XrcLiveBuild.h"
#include "xrcimport/XrcSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A label of lines of 80 characters.
std::string Label(size_t characters)
{
    std::string text(characters, 'x');
    for (size_t i = 79; i < characters; i += 80)
        text[i] = '\n';
    return "<object class=\"sizeritem\"><object class=\"wxStaticText\"><label>" + text + "</label></object></object>";
}

std::string Buttons(size_t count)
{
    std::string xrc;
    for (size_t i = 0; i < count; ++i)
        xrc += "<object class=\"sizeritem\"><object class=\"wxButton\"><label>b</label></object></object>";
    return xrc;
}

std::string Panel(const std::string& name, const std::string& content)
{
    return "<object class=\"wxPanel\" name=\"" + name + "\"><object class=\"wxBoxSizer\">" + content +
           "</object></object>";
}

}  // namespace

TEST(XrcLiveBuild, RefusesAnObjectTooLargeToBuildLive)
{
    std::string manyLabels;
    for (size_t i = 0; i < kMaxLivePreviewAllText / kMaxLivePreviewText + 1; ++i)
        manyLabels += Label(kMaxLivePreviewText);
    const struct
    {
        const char* name;
        std::string content;
        std::string others;  // more objects of the file
        bool tooLarge;
        const char* why;
    } cases[] = {
        {"controls at the limit", Buttons(kMaxLivePreviewControls), "", false, ""},
        {"one control more", Buttons(kMaxLivePreviewControls + 1), "", true, "more than 1000 controls"},
        {"a reference expanded twice",
         "<object class=\"sizeritem\"><object_ref ref=\"Half\"/></object>"
         "<object class=\"sizeritem\"><object_ref ref=\"Half\"/></object>",
         Panel("Half", Buttons(kMaxLivePreviewControls / 2)), true, "more than 1000 controls"},
        {"a label at the limit", Label(kMaxLivePreviewText), "", false, ""},
        {"a label one character longer", Label(kMaxLivePreviewText + 1), "", true, "label holds more than 20000"},
        {"a 3 MB label", Label(3000000), "", true, "label holds more than 20000"},
        // What they would cost the window system refuses them first.
        {"texts that are long together", manyLabels, "", true, "too long to preview live"},
        {"a long label referenced", "<object class=\"sizeritem\"><object_ref ref=\"Long\"/></object>",
         Panel("Long", Label(kMaxLivePreviewText + 1)), true, "label holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "<resource>" + Panel("Chosen", c.content) + c.others + "</resource>";
        XrcDocument doc = XrcDocument::FromBytes(file);
        ASSERT_TRUE(doc.Ok()) << doc.Error();
        const XrcLiveDocument live = PrepareLiveBuild(doc, doc.ImportableObjects().at(0).node, wxString());
        EXPECT_EQ(live.tooLarge, c.tooLarge) << live.refusal;
        EXPECT_EQ(live.document == nullptr, c.tooLarge);
        EXPECT_TRUE(live.refusal.Contains(c.why)) << live.refusal;
    }
}

// Text of words, as real texts are: one line, or lines of 80 characters.
std::string Words(size_t characters, const char* lineEnd = nullptr)
{
    static const std::string kWords = "The quick brown fox jumps over the lazy dog. ";
    std::string text;
    for (size_t i = 0; i < characters; ++i) {
        if (lineEnd && i % 80 == 79)
            text += lineEnd;
        else
            text += kWords[i % kWords.size()];
    }
    return text;
}

// Objects under the limits of one text and of all texts still kept the
// window system busy for many seconds when they held many long texts: the
// cost of each control and text, measured per kind, adds up, and an object
// whose live build would cost more than a preview may is described instead.
TEST(XrcLiveBuild, RefusesAnObjectWhoseTextsTogetherWouldTakeTooLongToShow)
{
    const auto many = [&](size_t count, const std::string& open, const std::string& text, const std::string& close) {
        std::string xrc;
        for (size_t i = 0; i < count; ++i)
            xrc += "<object class=\"sizeritem\">" + open + text + close + "</object>";
        return xrc;
    };
    const std::string label = "<object class=\"wxStaticText\"><label>";
    const std::string field = "<object class=\"wxTextCtrl\"><value>";
    const std::string multiLine = "<object class=\"wxTextCtrl\"><style>wxTE_MULTILINE|wxTE_READONLY</style><value>";
    const struct
    {
        const char* name;
        std::string content;
        bool tooLarge;
    } cases[] = {
        // Each froze the import dialog for 6 to 19 seconds.
        {"49 labels of 20,000 characters", many(49, label, Words(20000), "</label></object>"), true},
        {"49 multi-line text controls of 20,000", many(49, multiLine, Words(20000, "\n"), "</value></object>"), true},
        {"99 text controls of 10,000", many(99, field, Words(10000), "</value></object>"), true},
        // A multi-line text control wraps a long line: one of 20,000
        // characters took longer than a second.
        {"a multi-line text control of one line of 20,000", many(1, multiLine, Words(20000), "</value></object>"),
         true},
        // One text at the limit of each kind, and many short ones, show live.
        {"a label of 20,000", many(1, label, Words(20000), "</label></object>"), false},
        {"a multi-line text control of 20,000 in lines", many(1, multiLine, Words(20000, "\n"), "</value></object>"),
         false},
        {"a text control of 20,000", many(1, field, Words(20000), "</value></object>"), false},
        {"a thousand short labels", many(kMaxLivePreviewControls, label, "Setting 12:", "</label></object>"), false},
        // Styles, sizer flags and sizes are no text the window system lays out.
        {"a thousand buttons with their flags and styles",
         many(kMaxLivePreviewControls,
              "<flag>wxALIGN_CENTER_VERTICAL|wxLEFT|wxRIGHT|wxTOP|wxBOTTOM</flag><border>5</border>"
              "<object class=\"wxButton\"><style>wxBU_EXACTFIT|wxBORDER_NONE</style><size>80,-1</size>"
              "<tooltip>Go there and back</tooltip><label>",
              "Go", "</label></object>"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "<resource>" + Panel("Chosen", c.content) + "</resource>";
        XrcDocument doc = XrcDocument::FromBytes(file);
        ASSERT_TRUE(doc.Ok()) << doc.Error();
        const XrcLiveDocument live = PrepareLiveBuild(doc, doc.ImportableObjects().at(0).node, wxString());
        EXPECT_EQ(live.tooLarge, c.tooLarge) << live.refusal;
        EXPECT_EQ(live.document == nullptr, c.tooLarge);
        EXPECT_EQ(live.refusal.Contains("too long to preview live"), c.tooLarge) << live.refusal;
    }
}

// The weights follow what the window system spends: a control costs time
// of its own, and a text more the longer it is; a multi-line text control
// more the longer its lines. The kind comes from the object's class and
// style.
TEST(XrcLiveBuild, CostsTextsByTheirKindLengthAndLines)
{
    EXPECT_EQ(LiveTextKindOf("wxStaticText", ""), LiveTextKind::Label);
    EXPECT_EQ(LiveTextKindOf("wxButton", ""), LiveTextKind::Label);
    EXPECT_EQ(LiveTextKindOf("wxTextCtrl", "wxTE_PASSWORD"), LiveTextKind::Field);
    EXPECT_EQ(LiveTextKindOf("wxTextCtrl", "wxTE_READONLY|wxTE_MULTILINE"), LiveTextKind::MultiLine);
    const wxString lines = Words(kMaxLivePreviewText, "\n");
    for (LiveTextKind kind : {LiveTextKind::Label, LiveTextKind::Field, LiveTextKind::MultiLine}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_GT(LiveControlCost(kind), 0);
        EXPECT_LT(LiveTextCost(kind, Words(100, "\n")), LiveTextCost(kind, Words(10000, "\n")));
        EXPECT_LT(LiveTextCost(kind, Words(10000, "\n")), LiveTextCost(kind, lines));
        // One text at the limit, in lines, shows live.
        EXPECT_LT(LiveControlCost(kind) + LiveTextCost(kind, lines), kMaxLivePreviewCost);
    }
    const wxString oneLine = Words(kMaxLivePreviewText);
    EXPECT_GT(LiveTextCost(LiveTextKind::MultiLine, oneLine), 10 * LiveTextCost(LiveTextKind::MultiLine, lines));
    // The loader's escape for a line end ends a line too.
    EXPECT_LT(LiveTextCost(LiveTextKind::MultiLine, Words(kMaxLivePreviewText, "\\n")),
              2 * LiveTextCost(LiveTextKind::MultiLine, lines));
}
