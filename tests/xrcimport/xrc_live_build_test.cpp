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
        {"texts that are long together", manyLabels, "", true, "texts hold more than 1000000"},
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
