// What a generated file's head adds for the control kinds a document uses:
// the C++ header and the Python module a kind row names, only where the
// document holds such a control, each once; and Python style names in the
// kind's module.
#include "codegen/FileFrames.h"
#include "codegen/CodeStream.h"
#include "codegen/Statements.h"
#include "items/ButtonItems.h"
#include "items/DialogResourceItem.h"
#include "items/DocumentBuilding.h"
#include "items/GaugeSliderItems.h"
#include "items/ItemKinds.h"
#include "items/SizerItem.h"
#include "model/ByteSink.h"
#include "model/FlagTable.h"
#include "model/ResourceDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The registered rows, with the button and the gauge moved out of <wx/wx.h>
// and the module "wx" as a kind outside them would be.
struct OutsideKinds
{
    OutsideKinds() : rows(RegisteredItemKinds().begin(), RegisteredItemKinds().end())
    {
        for (ItemKindRow& row : rows) {
            if (row.kind == desElement && row.subKind == desControl && row.controlKind == desButton) {
                row.cppHeader = "wx/hyperlink.h";
                row.pythonModule = "wx.adv";
            }
            if (row.kind == desElement && row.subKind == desControl && row.controlKind == desGauge)
                row.pythonModule = "wx.adv";
        }
    }
    ItemKindRows Rows() const { return {rows.data(), rows.data() + rows.size()}; }

    std::vector<ItemKindRow> rows;
};

std::vector<std::string> Needs(const ResourceDocument& doc, const char* ItemKindRow::*need,
                               std::initializer_list<std::string_view> have, ItemKindRows kinds)
{
    std::vector<std::string> needs;
    for (const char* value : filewriters::KindNeeds(doc, need, have, kinds))
        needs.emplace_back(value);
    return needs;
}

using Strings = std::vector<std::string>;

TEST(KindNeeds, AHeadGainsWhatTheKindsOfTheDocumentNeedOnlyWhereItUsesThem)
{
    ResourceDocument doc;
    DialogResourceItem* dialog = AddDialog(doc, "NeedsFunc", nullptr);
    SizerItem* root = dialog->GetRootSizer();
    root->InsertChild(new GaugeItem(NewControlArgs(root, "ID_GAUGE")), -1);
    const OutsideKinds outside;

    // No kind of the program needs more than the fixed heads: every file
    // stays as it was.
    EXPECT_EQ(Needs(doc, &ItemKindRow::pythonModule, {"wx", "wx.grid"}, RegisteredItemKinds()), Strings{});
    EXPECT_EQ(Needs(doc, &ItemKindRow::cppHeader, {"wx/wx.h"}, RegisteredItemKinds()), Strings{});

    // A gauge but no button: the gauge's module, not the button's header.
    EXPECT_EQ(Needs(doc, &ItemKindRow::pythonModule, {"wx"}, outside.Rows()), Strings{"wx.adv"});
    EXPECT_EQ(Needs(doc, &ItemKindRow::cppHeader, {"wx/wx.h"}, outside.Rows()), Strings{});

    // A button in a nested sizer too: the module once, the header now.
    auto* inner = new SizerItem(desHBoxSizer, root, 0, SizerAll, 5);
    root->InsertChild(inner, -1);
    inner->InsertChild(new ButtonItem(NewControlArgs(inner, "ID_GO"), "Go"), -1);
    EXPECT_EQ(Needs(doc, &ItemKindRow::pythonModule, {"wx"}, outside.Rows()), Strings{"wx.adv"});
    EXPECT_EQ(Needs(doc, &ItemKindRow::cppHeader, {"wx/wx.h"}, outside.Rows()), Strings{"wx/hyperlink.h"});

    // What the head always has is not added again.
    EXPECT_EQ(Needs(doc, &ItemKindRow::pythonModule, {"wx", "wx.adv"}, outside.Rows()), Strings{});
}

TEST(KindNeeds, PythonStyleNamesStandInTheKindsModule)
{
    const FlagTable table({{0x0001, "wxHL_CONTEXTMENU"}, {0x0002, "wxHL_ALIGN_LEFT"}});
    auto write = [&](CodeLanguage language, std::string_view module) {
        StringSink sink;
        {
            CodeStream out(sink, 1);
            WriteFlagText(out, table, 3, language, "HyperlinkCtrl.", module);
        }
        return sink.bytes;
    };
    EXPECT_EQ(write(CodeLanguage::Python, "wx.adv"), "wx.adv.HL_CONTEXTMENU|wx.adv.HL_ALIGN_LEFT");
    EXPECT_EQ(write(CodeLanguage::Python, "wx"), "wx.HL_CONTEXTMENU|wx.HL_ALIGN_LEFT");
    // The other languages name them as they did.
    EXPECT_EQ(write(CodeLanguage::Cpp, "wx.adv"), "wxHL_CONTEXTMENU|wxHL_ALIGN_LEFT");
    EXPECT_EQ(write(CodeLanguage::CSharp, "wx.adv"), "HyperlinkCtrl.wxHL_CONTEXTMENU|HyperlinkCtrl.wxHL_ALIGN_LEFT");
}

}  // namespace
