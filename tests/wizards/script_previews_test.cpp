// The handler wizards' preview of a script target shows the lines its
// merge writes: the binding and the method's first two lines, character by
// character; where the merge refuses, the same lines in the target's own
// language as a skeleton spells them, never the C++ shape of a handler.
#include "wizards/HandlerMerge.h"
#include "wizards/WizardPreviews.h"
#include "wizards/class_fixtures.h"

#include <gtest/gtest.h>

namespace {

struct ScriptPreviewCase
{
    CodeLanguage language;
    bool loseMarker;      // the handler-declarations marker gone: the merge refuses
    const char* binding;  // a part of the preview's first line
    const char* method;   // a part of its second
};

const ScriptPreviewCase kScriptPreviewCases[] = {
    {CodeLanguage::Python, false, "Bind(wx.EVT_BUTTON", "def OnSend(self, event):"},
    {CodeLanguage::Perl, false, "EVT_BUTTON( $this", "sub OnSend {"},
    {CodeLanguage::CSharp, false, "EVT_BUTTON(", "public void OnSend(object sender,"},
    {CodeLanguage::Python, true, "Bind(wx.EVT_BUTTON", "def OnSend(self, event):"},
    {CodeLanguage::Perl, true, "EVT_BUTTON(", "sub OnSend {"},
    {CodeLanguage::CSharp, true, "EVT_BUTTON(", "public void OnSend(object sender,"},
};

MergeTexts ScriptPreviewTexts(const ScriptPreviewCase& c)
{
    MergeTexts texts;
    texts.language = c.language;
    texts.sourceName = "shop.src";
    SourceLines lines = fixtures::ClassWizardClass(texts.SourceFile());
    if (c.loseMarker)
        for (auto line = lines.begin(); line != lines.end(); ++line)
            if (line->Contains("PNX: handler declarations")) {
                lines.erase(line);
                break;
            }
    texts.SetLines(texts.SourceFile(), lines);
    return texts;
}

}  // namespace

TEST(ScriptPreviews, ShowTheLinesTheMergeWritesInTheTargetsLanguage)
{
    for (const ScriptPreviewCase& c : kScriptPreviewCases) {
        SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(c.language)
                                        << (c.loseMarker ? ", refused" : ""));
        const MergeTexts texts = ScriptPreviewTexts(c);
        const HandlerPreviewLines preview = PreviewHandlerLines(texts, fixtures::ButtonClickChoices("OnSend"));
        EXPECT_TRUE(preview.declaration.Contains(c.binding)) << preview.declaration;
        EXPECT_TRUE(preview.entry.Contains(c.method)) << preview.entry;
        const MergeResult merged = MergeHandler(texts, fixtures::ButtonClickChoices("OnSend"));
        ASSERT_EQ(merged.Ok(), !c.loseMarker) << merged.message;
        if (merged.Ok()) {
            EXPECT_EQ(preview.declaration, merged.blocks[0].lines[0]);
            EXPECT_EQ(preview.entry, merged.blocks[1].lines[0]);
            EXPECT_EQ(preview.head, merged.blocks[1].lines[1]);
        }
    }
}

// The getter wizard's one preview line: the method its merge writes, on one
// line, in the target's own language; before anything is chosen (the merge
// refuses), the same method as a skeleton spells it, with the stand-ins
// "wxWindow", "GetUnknown" and "ID_???" (never a cast to nothing).
TEST(ScriptPreviews, TheGetterShowsItsMethodInTheTargetsLanguage)
{
    GetterChoices chosen;
    chosen.className = "MyDialog";
    chosen.controlType = "wxButton";
    chosen.controlId = "ID_SEND";
    chosen.method = "GetSend";
    chosen.csharpClass = "docPnxClass";
    const struct
    {
        CodeLanguage language;
        bool chosen;
        const char* preview;
    } cases[] = {
        {CodeLanguage::Cpp, true, "    wxButton* GetSend()  { return (wxButton*) FindWindow( ID_SEND ); }"},
        {CodeLanguage::Cpp, false, "    wxWindow* GetUnknown()  { return (wxWindow*) FindWindow( ID_??? ); }"},
        {CodeLanguage::Python, true, "    def GetSend(self): return self.FindWindow( ID_SEND )"},
        {CodeLanguage::Python, false, "    def GetUnknown(self): return self.FindWindow( ID_??? )"},
        {CodeLanguage::Perl, true, "sub GetSend { $_[0]->FindWindow( do { no warnings 'once'; $main::ID_SEND } ); }"},
        {CodeLanguage::Perl, false, "sub GetUnknown { $this->FindWindow( ID_??? ); }"},
        {CodeLanguage::CSharp, true, "    public wx.Button GetSend() { return (wx.Button) FindWindow( docPnxClass.ID_SEND ); }"},
        {CodeLanguage::CSharp, false, "    public Window GetUnknown() { return (Window) FindWindow( ID_??? ); }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(c.language) << (c.chosen ? "" : ", empty"));
        MergeTexts texts;
        texts.language = c.language;
        texts.sourceName = "shop.src";
        if (c.language == CodeLanguage::Cpp) {
            texts.SetLines(MarkerFile::CppHeader, fixtures::ClassWizardClass(MarkerFile::CppHeader));
            texts.SetLines(MarkerFile::CppSource, SourceLines{});
        } else {
            texts.SetLines(texts.SourceFile(), fixtures::ClassWizardClass(texts.SourceFile()));
        }
        const GetterChoices choices = c.chosen ? chosen : GetterChoices{};
        const MergeResult merged = MergeGetter(texts, choices);
        ASSERT_EQ(merged.Ok(), c.chosen) << merged.message;
        EXPECT_EQ(PreviewGetterLine(texts, choices), c.preview);
    }
}
