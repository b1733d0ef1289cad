// The editing pane of a toolbar's tools: the tool's kind (seven radios), a
// button's bitmap and toggled state, the embedded control's property
// dialog, and a button's identifier, texts and flags.
//
// Every change is written into the tool at once: the pane stores itself
// into the selected tool, brings the tool's tree label and image up to date
// and marks the document modified. A store that changed the tool is an undo
// step; further edits of the same field join that step. An identifier name
// the property dialogs would refuse is not stored: the tool keeps its last
// good name, and when the typing ends (the box is left, or another tool is
// chosen) the box shows that name again and the refusal is said in the
// dialogs' words. The pane acts only
// on the tool it shows, while that tool is selected and still in the
// document; a pane whose tool has gone shows nothing and stores nothing.
#pragma once

#include "views/EditorContext.h"
#include "views/PaneEntry.h"

#include <wx/scrolwin.h>

#include <string>

class BitmapItem;
class ResourceItem;
class ToolBitmapPreviewCtrl;
class ToolItem;
class wxSpinEvent;

class ToolPanel : public wxScrolledWindow
{
public:
    ToolPanel(wxWindow* parent, const EditorContext& context, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxSUNKEN_BORDER | wxTAB_TRAVERSAL);

    // Shows the tool and makes it the pane's tool; null shows nothing. The
    // caller sets the loading flag around the call.
    void LoadTool(ToolItem* tool);
    // Writes kind, identifier, texts and flags into tool; not its name,
    // bitmap or control.
    void StoreTool(ToolItem* tool);
    // Called when the shown toolbar's own node is selected: the controls keep
    // the last tool's values, unless that tool has gone.
    void ClearTool();
    // Enables the controls that the tool's kind uses.
    void UpdateControls();
    // Deletes the tool's control item and drops its bitmap.
    void RemoveEmbeddedControl();

    // Stores the pane into the selected tool, when that is the pane's tool,
    // and shows its name and image in the tree. Marks the document modified
    // when changed is set or the store changed the tool; a change is
    // recorded as an edit of field (a control's identifier, 0 for none in
    // particular).
    void RefreshSelectedTool(bool changed, int field = 0);
    // The same for tool, the pane's own, whose record was before before the
    // edit began.
    void StoreEdit(ToolItem* tool, int field, const std::string& before, bool changed);

    // Ends the typing of the ID name as leaving its box does, but leaves
    // the saying to the caller: a sound name is stored; a refused one gives
    // way to the tool's own in the box, and its refusal is returned. ""
    // when the box held no refused name.
    wxString EndIdNameTyping();

    // The tool last loaded, while it is still in the document; else null.
    ToolItem* GetTool() const;

    void SetLoading(bool loading) { m_loading = loading; }

    ToolBitmapPreviewCtrl* GetPreview() const;

private:
    // The pane's tool while it is also the tree's selection; else null.
    ToolItem* EditableTool() const;
    // Whether the context's property dialogs have one for element.
    bool HasDialog(const ResourceItem& element) const;
    // Empties and disables every control and forgets the tool.
    void ShowNoTool();
    void ShowBitmap(BitmapItem* bitmap);
    // Why the ID name box's name may not be stored into tool; "" when it may.
    wxString IdNameRefusal(const ToolItem& tool) const;
    // The typing of the ID name ends: a refused name gives way to the
    // tool's, and the refusal is said.
    void FinishIdName();
    void SetKind(int subKind);
    void Configure();

    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChooseBitmap(wxCommandEvent& event);
    void OnConfigureChoice(wxCommandEvent& event);
    void OnConfigureComboBox(wxCommandEvent& event);
    void OnConfigureTextCtrl(wxCommandEvent& event);
    void OnConfigureSpinCtrl(wxCommandEvent& event);
    void OnSpacer(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnToggleButton(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnComboBox(wxCommandEvent& event);
    void OnTextCtrl(wxCommandEvent& event);
    void OnSpinCtrl(wxCommandEvent& event);
    void OnLabelText(wxCommandEvent& event);
    void OnIdName(wxCommandEvent& event);
    void OnIdNameFocusLost(wxFocusEvent& event);
    void OnIdValue(wxSpinEvent& event);
    void OnHelpText(wxCommandEvent& event);
    void OnDisableCheck(wxCommandEvent& event);
    void OnNoTranslateCheck(wxCommandEvent& event);
    void OnToggleCheck(wxCommandEvent& event);
    void OnTooltipText(wxCommandEvent& event);
    // The text, combo and spin fields: store unless loading.
    void OnFieldChanged(int field);

    EditorContext m_context;
    bool m_loading = true;
    PaneEntry m_tool;
    // The ID name box holds a name that was refused, not stored.
    bool m_idNameRefused = false;

    wxDECLARE_EVENT_TABLE();
};
