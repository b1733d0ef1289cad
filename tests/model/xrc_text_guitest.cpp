// XRC texts written by the text writers load back, through wxXmlResource, as
// the texts the user typed: labels, values and tooltips through the loader's
// own escapes ("_", "\"), list entries verbatim.
#include "model/Latin9.h"
#include "codegen/StringLiterals.h"
#include "support/TestSupport.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TextCase
{
    const wchar_t* text;
    // What loads when XML cannot hold the text; null when it is the text.
    const wchar_t* loads = nullptr;
};

// A row's position is its number in the control names, which XrcDocument and the test below count
// alike, so a row can be added or moved without touching either. The last of the 21 rows, at index
// 20, becomes label20, button20 and so on.
const TextCase kTexts[] = {
    {L"&File_Name \\ x"},
    {L"&File_Name \\\\ x"},
    {L"plain"},
    {L"under_score and double__under"},
    {L"_leading and trailing_"},
    {L"end\\"},
    {L"\\n \\t \\r \\q are no escapes"},
    {L"two\nlines"},
    {L"tab\there"},
    {L"cr\r\nlf"},
    {L"a < b > c & d"},
    {L"&&double ampersand"},
    {L"quote \" and '"},
    {L"$dollar @at %percent"},
    {L" lead and trail "},
    {L"  "},
    {L"\n"},
    {L"Latin-9 \u00E9 \u20AC \u0160 \u00FF"},
    {L"beyond Latin-9 \u0142 \u00A4"},
    {L"C1 control \u0085"},
    {L"bell \x07", L"bell ?"},
};

// One panel holding, per text, every kind of control whose text goes
// through the writers.
std::string XrcDocument()
{
    // The declared encoding has to match the bytes ToLatin9 makes below: the euro sign is one byte
    // in ISO-8859-15, and a parser told ISO-8859-1 would read another character there.
    wxString xrc = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
                   "<resource version=\"2.5.3.0\">\n"
                   "<object class=\"wxPanel\" name=\"P\">\n"
                   "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n";
    // A sizer in XRC takes its windows wrapped in sizeritem objects, so each control gets one of
    // its own.
    auto add = [&xrc](const wxString& object) {
        xrc += "<object class=\"sizeritem\">" + object + "</object>\n";
    };
    int n = 0;
    for (const TextCase& c : kTexts) {
        const wxString text(c.text);
        const wxString label = XrcText(text);
        const wxString entry = XrcEntryText(text);
        const wxString id = wxString::Format("%d", n++);
        add("<object class=\"wxStaticText\" name=\"label" + id + "\"><label>" + label + "</label>"
            "<tooltip>" + XrcText(text) + "</tooltip></object>");
        add("<object class=\"wxButton\" name=\"button" + id + "\"><label>" + label + "</label></object>");
        // Rows with line breaks need the multi-line style, since a single-line control isn't made
        // to hold them.
        add("<object class=\"wxTextCtrl\" name=\"text" + id + "\"><style>wxTE_MULTILINE</style><value>" +
            label + "</value></object>");
        // The text goes first because the test reads item 0. The second item gives the radio box
        // two choices, as many as the one the test builds to compare with.
        const wxString content = "<content><item>" + entry + "</item><item>x</item></content>";
        add("<object class=\"wxChoice\" name=\"choice" + id + "\">" + content + "</object>");
        add("<object class=\"wxListBox\" name=\"list" + id + "\">" + content + "</object>");
        add("<object class=\"wxComboBox\" name=\"combo" + id + "\">" + content + "</object>");
        add("<object class=\"wxCheckListBox\" name=\"checklist" + id + "\">" + content + "</object>");
        add("<object class=\"wxRadioBox\" name=\"radio" + id + "\"><label>r</label>" + content + "</object>");
    }
    xrc += "</object>\n</object>\n</resource>\n";
    bool replaced = false;
    // A row with a character Latin-9 lacks, such as U+0142, passes only if the writers have
    // already put it in a form the encoding can hold. The check is an EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value.
    std::string bytes = ToLatin9(xrc, &replaced);
    EXPECT_FALSE(replaced) << "the writers leave nothing the file cannot hold";
    return bytes;
}

// A missing window and one of another class both give null, as dynamic_cast passes null through.
// That counts as a failure, and the caller's if then skips the checks on that control while the
// others still run.
template <class T>
T* XrcTextGuiFind(wxWindow* panel, const wxString& name)
{
    T* window = dynamic_cast<T*>(panel->FindWindow(name));
    EXPECT_TRUE(window) << name;
    return window;
}

}  // namespace

TEST(XrcText, LoadsBackAsTyped)
{
    const wxString path = TempDir() + "/texts.xrc";
    ASSERT_TRUE(WriteFileBytes(path, XrcDocument()));

    wxXmlResource resource(wxXRC_USE_LOCALE);
    // The handlers turn the object elements into controls, so they must be registered before
    // LoadPanel.
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(path));

    // The frame is the parent of both panels, so destroying it at the end takes the loaded and the
    // reference controls with it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "XRC texts");
    wxPanel* panel = resource.LoadPanel(frame, "P");
    ASSERT_TRUE(panel);
    // The same controls built in code show how each control keeps a text
    // (a radio box, for one, takes "&" as a mnemonic).
    auto* reference = new wxPanel(frame);

    int n = 0;
    for (const TextCase& c : kTexts) {
        const wxString typed(c.text);
        // For the last row the document is written from "bell \x07" but "bell ?" is expected back;
        // rows without a second text expect what was typed.
        const wxString expected = c.loads ? wxString(c.loads) : typed;
        const wxString id = wxString::Format("%d", n++);
        SCOPED_TRACE(testing::Message() << "text \"" << typed << "\"");

        if (auto* label = XrcTextGuiFind<wxStaticText>(panel, "label" + id)) {
            EXPECT_EQ(label->GetLabel(), expected);
            EXPECT_EQ(label->GetToolTipText(), expected);
        }
        if (auto* button = XrcTextGuiFind<wxButton>(panel, "button" + id)) {
            wxButton built(reference, wxID_ANY, expected);
            EXPECT_EQ(button->GetLabel(), built.GetLabel());
        }
        if (auto* text = XrcTextGuiFind<wxTextCtrl>(panel, "text" + id)) {
            // Whatever the control does to line ends, as in the "\r\n" row, it does to both texts.
            // The built control lives only for this block, and its destructor takes it out of the
            // reference panel.
            wxTextCtrl built(reference, wxID_ANY, expected, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
            EXPECT_EQ(text->GetValue(), built.GetValue());
        }
        if (auto* choice = XrcTextGuiFind<wxChoice>(panel, "choice" + id)) {
            EXPECT_EQ(choice->GetString(0), expected);
        }
        if (auto* list = XrcTextGuiFind<wxListBox>(panel, "list" + id)) {
            EXPECT_EQ(list->GetString(0), expected);
        }
        if (auto* combo = XrcTextGuiFind<wxComboBox>(panel, "combo" + id)) {
            EXPECT_EQ(combo->GetString(0), expected);
        }
        if (auto* checklist = XrcTextGuiFind<wxCheckListBox>(panel, "checklist" + id)) {
            EXPECT_EQ(checklist->GetString(0), expected);
        }
        if (auto* radio = XrcTextGuiFind<wxRadioBox>(panel, "radio" + id)) {
            const wxString choices[] = {expected, "x"};
            wxRadioBox built(reference, wxID_ANY, "r", wxDefaultPosition, wxDefaultSize, 2, choices);
            EXPECT_EQ(radio->GetString(0), built.GetString(0));
        }
    }
    // Destroy only schedules a frame's deletion, so events are pumped to let it happen before the
    // test returns.
    frame->Destroy();
    PumpEvents();
}
