// The layouts of the code wizards and of the new-project and makefile
// dialogs: what the dialogs start from, which choices the toolkit's radio
// groups leave, and where the room goes when a wizard grows. (The tables
// themselves are checked with every program layout.)
#include "LayoutWalk.h"

#include "items/ControlEvents.h"
#include "layouts/LayoutIds.h"
#include "layouts/ProjectDialogLayouts.h"
#include "layouts/WizardLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

class WizardLayouts : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
        PumpEvents();
    }

    // A resizable dialog built by func, as the wizards build theirs: the
    // dialog preview first when the table places one.
    void Build(const LayoutTable& table, wxSizer* (*func)(wxWindow*, bool, bool))
    {
        dialog = new wxDialog(nullptr, wxID_ANY, table.name, wxPoint(10, 10), wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        for (size_t i = 0; i < table.count; ++i)
            if (table.rows[i].object.kind == LayoutClass::CustomControl)
                new wxPanel(dialog, table.rows[i].id, wxDefaultPosition, wxSize(300, 300), wxHSCROLL | wxVSCROLL);
        func(dialog, true, true);
    }

    template <class Control>
    Control* Find(int id)
    {
        auto* control = wxDynamicCast(dialog->FindWindow(id), Control);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    bool Checked(int id) { return Find<wxCheckBox>(id)->GetValue(); }
    bool Chosen(int id) { return Find<wxRadioButton>(id)->GetValue(); }

    // Grows the dialog by the given amount and lays it out again.
    void Grow(int width, int height)
    {
        dialog->SetSize(dialog->GetSize() + wxSize(width, height));
        dialog->Layout();
    }

    wxDialog* dialog = nullptr;
};

}  // namespace

TEST_F(WizardLayouts, HandlerWizardOffersTheCatalogueAndGivesRoomToThePreview)
{
    Build(HandlerDialogTable(), HandlerDialogFunc);
    auto* types = Find<wxChoice>(ID_HANDLER_CONTROL_TYPE);
    size_t count = 0;
    for (const ControlEventRow& row : ControlEventCatalogue())
        EXPECT_EQ(types->GetString(static_cast<unsigned>(count++)), row.controlType);
    EXPECT_EQ(types->GetCount(), count);
    EXPECT_TRUE(Find<wxChoice>(ID_HANDLER_EVENT_TYPE)->IsEmpty());
    // The preview lines are read-only text the user can select and copy.
    for (const int line : {ID_CODE_PREVIEW_1, ID_CODE_PREVIEW_2, ID_CODE_PREVIEW_3}) {
        EXPECT_EQ(Find<wxTextCtrl>(line)->GetValue(), "-");
        EXPECT_FALSE(Find<wxTextCtrl>(line)->IsEditable());
    }
    EXPECT_EQ(Find<wxStaticText>(ID_HANDLER_TIP)->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(dialog->GetDefaultItem(), nullptr) << "no button ends the wizard with Enter";

    // The extra width goes to the right column and its height to the
    // preview; the form and the button row keep their size.
    wxWindow* preview = dialog->FindWindow(ID_DIALOG_PREVIEW);
    wxWindow* method = dialog->FindWindow(ID_HANDLER_METHOD);
    wxWindow* add = dialog->FindWindow(ID_ADD_HANDLER);
    const wxSize previewBefore = preview->GetSize();
    const wxSize methodBefore = method->GetSize();
    const wxSize addBefore = add->GetSize();
    wxWindow* leave = dialog->FindWindow(wxID_CANCEL);
    auto rightGap = [&] { return dialog->GetClientSize().x - leave->GetRect().GetRight(); };
    const int gapBefore = rightGap();
    Grow(120, 90);
    EXPECT_EQ(preview->GetSize(), previewBefore + wxSize(120, 90));
    EXPECT_EQ(method->GetSize(), methodBefore);
    EXPECT_EQ(add->GetSize(), addBefore);
    EXPECT_EQ(rightGap(), gapBefore) << "the buttons stay right-aligned";
}

TEST_F(WizardLayouts, GetterWizardTypesItsControlType)
{
    Build(GetterDialogTable(), GetterDialogFunc);
    // The roles it shares with the handler wizard carry the same ids; its
    // control type is typed, not chosen.
    EXPECT_NE(Find<wxTextCtrl>(ID_HANDLER_CONTROL_TYPE), nullptr);
    EXPECT_NE(Find<wxChoice>(ID_HANDLER_DIALOG), nullptr);
    EXPECT_EQ(Find<wxTextCtrl>(ID_GETTER_PREVIEW)->GetValue(), "-");
    EXPECT_FALSE(Find<wxTextCtrl>(ID_GETTER_PREVIEW)->IsEditable());
    EXPECT_EQ(dialog->FindWindow(ID_HANDLER_EVENT_TYPE), nullptr);
    EXPECT_EQ(dialog->FindWindow(ID_CODE_PREVIEW_1), nullptr);
    EXPECT_EQ(Find<wxButton>(ID_ADD_HANDLER)->GetLabel(), "  Add getter  ");
}

TEST_F(WizardLayouts, MenuHandlerWizardListsTheMenuEventsAndKeepsTheTreeHeight)
{
    Build(MenuHandlerDialogTable(), MenuHandlerDialogFunc);
    auto* events = Find<wxChoice>(ID_MENU_HANDLER_EVENT_TYPE);
    ASSERT_EQ(events->GetCount(), 3u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(events->GetString(i), MenuEvents().first[i].macro);
    EXPECT_EQ(events->GetSelection(), wxNOT_FOUND);
    auto* tree = Find<wxTreeCtrl>(ID_MENU_HANDLER_TREE);
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_TRUE(tree->HasFlag(wxTR_HAS_BUTTONS) && tree->HasFlag(wxTR_LINES_AT_ROOT));

    const wxSize treeBefore = tree->GetSize();
    Grow(100, 80);
    EXPECT_EQ(tree->GetSize(), treeBefore + wxSize(100, 0)) << "the tree only widens";
}

TEST_F(WizardLayouts, ClassWizardStartsWithADialogClassAndThreeBoxesChecked)
{
    Build(ClassDialogTable(), ClassDialogFunc);
    // Every id of the wizard names one of its controls; the check boxes
    // are the fit, the five parts and the twelve overrides.
    int boxes = 0, checked = 0;
    for (int id = ID_CLASS_NAME; id <= ID_CLASS_ON_KILL_FOCUS; ++id) {
        wxWindow* window = dialog->FindWindow(id);
        ASSERT_NE(window, nullptr) << id;
        if (auto* check = wxDynamicCast(window, wxCheckBox)) {
            ++boxes;
            checked += check->GetValue() ? 1 : 0;
        }
    }
    EXPECT_EQ(boxes, 18);
    EXPECT_EQ(checked, 3);
    EXPECT_TRUE(Checked(ID_CLASS_CALL_FIT));
    EXPECT_TRUE(Checked(ID_CLASS_CONSTRUCTOR));
    EXPECT_TRUE(Checked(ID_CLASS_EVENT_TABLE));
    EXPECT_TRUE(Chosen(ID_CLASS_BASE_DIALOG));

    // The seven base classes are one group.
    Find<wxRadioButton>(ID_CLASS_BASE_OTHER)->SetValue(true);
    for (int id = ID_CLASS_BASE_DIALOG; id < ID_CLASS_BASE_OTHER; ++id)
        EXPECT_FALSE(Chosen(id)) << id;
    EXPECT_EQ(Find<wxTextCtrl>(ID_CLASS_OTHER_BASE_NAME)->GetValue(), "");
    EXPECT_EQ(dialog->GetDefaultItem(), nullptr);
}

TEST_F(WizardLayouts, NewProjectDialogStartsWithItsDefaults)
{
    Build(NewProjectDialogTable(), NewProjectDialogFunc);
    EXPECT_EQ(Find<wxTextCtrl>(ID_PROJECT_DIRECTORY)->GetValue(), "");
    EXPECT_EQ(Find<wxTextCtrl>(ID_WINDOW_NAME)->GetValue(), "");
    EXPECT_EQ(Find<wxTextCtrl>(ID_PROJECT_APP_CLASS)->GetValue(), "MyApp");
    EXPECT_EQ(Find<wxTextCtrl>(ID_PROJECT_FRAME_CLASS)->GetValue(), "MyFrame");
    EXPECT_TRUE(Chosen(ID_PROJECT_CPP));
    for (int id : {ID_PROJECT_MENUBAR, ID_PROJECT_MENUBAR_RESOURCE, ID_PROJECT_TOOLBAR, ID_PROJECT_TOOLBAR_RESOURCE,
                   ID_PROJECT_STATUSBAR, ID_PROJECT_ON_CLOSE, ID_PROJECT_ON_QUIT, ID_PROJECT_ON_ABOUT})
        EXPECT_TRUE(Checked(id)) << id;
    EXPECT_FALSE(Checked(ID_PROJECT_ON_SIZE));
    EXPECT_FALSE(Checked(ID_PROJECT_ON_UPDATE_UI));
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));

    // One language at a time.
    Find<wxRadioButton>(ID_PROJECT_PERL)->SetValue(true);
    EXPECT_FALSE(Chosen(ID_PROJECT_CPP));
    EXPECT_FALSE(Chosen(ID_PROJECT_PYTHON));
    EXPECT_FALSE(Chosen(ID_PROJECT_CSHARP));

    // A wider dialog widens the class-name fields, not the directory field.
    wxWindow* directory = dialog->FindWindow(ID_PROJECT_DIRECTORY);
    wxWindow* frameClass = dialog->FindWindow(ID_PROJECT_FRAME_CLASS);
    const int directoryWidth = directory->GetSize().x;
    const int frameClassWidth = frameClass->GetSize().x;
    Grow(60, 0);
    EXPECT_EQ(directory->GetSize().x, directoryWidth);
    EXPECT_EQ(frameClass->GetSize().x, frameClassWidth + 60);
}

TEST_F(WizardLayouts, MakefileDialogHasTwoIndependentPairsAndAWrappingLevel)
{
    Build(MakefileDialogTable(), MakefileDialogFunc);
    for (int id : {ID_EOL_UNIX, ID_MAKE_VC_DSP, ID_MAKE_BORLAND, ID_MAKE_MINGW, ID_MAKE_OSX, ID_MAKE_DEBUG_INFO,
                   ID_MAKE_STATIC_LIBSTDCXX, ID_MAKE_APP_BUNDLE})
        EXPECT_FALSE(Checked(id)) << id;
    // The three ports' compile and link options and the toolkit's path
    // start empty; the two check boxes among them were checked above.
    int fields = 0;
    for (int id = ID_MAKE_MSW_COMPILE; id <= ID_MAKE_MAC_LINK; ++id) {
        wxWindow* window = dialog->FindWindow(id);
        ASSERT_NE(window, nullptr) << id;
        if (auto* field = wxDynamicCast(window, wxTextCtrl)) {
            ++fields;
            EXPECT_TRUE(field->IsEmpty()) << id;
        }
    }
    EXPECT_EQ(fields, 7);
    EXPECT_TRUE(Chosen(ID_MAKE_FINAL));
    EXPECT_TRUE(Chosen(ID_MAKE_STATIC));
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(wxID_OK));

    Find<wxRadioButton>(ID_MAKE_DEBUG)->SetValue(true);
    EXPECT_FALSE(Chosen(ID_MAKE_FINAL));
    EXPECT_TRUE(Chosen(ID_MAKE_STATIC)) << "the build kind and the library kind are separate choices";
    Find<wxRadioButton>(ID_MAKE_SHARED)->SetValue(true);
    EXPECT_FALSE(Chosen(ID_MAKE_STATIC));
    EXPECT_TRUE(Chosen(ID_MAKE_DEBUG));

    auto* level = Find<wxSpinCtrl>(ID_MAKE_OPTIMISE);
    EXPECT_EQ(level->GetValue(), 2);
    EXPECT_EQ(level->GetMin(), 0);
    EXPECT_EQ(level->GetMax(), 9);
    EXPECT_TRUE(level->HasFlag(wxSP_WRAP));
}
