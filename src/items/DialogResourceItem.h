// One dialog resource: a named function that fills a given parent window with
// controls and sizers and returns the top sizer. Its one child is its root
// sizer, under which the whole layout hangs. The item writes the frame of the
// generated function in every language (and the enclosing XRC object) and
// lets the root sizer write everything inside.
//
// Record: the item record with the root sizer as its one child, the function
// name, then (after 2.11) base class, dialog title and frame title, or
// (after 1.2) an int32 dialog flag and the dialog title; after 2.9 the
// use-subclass byte and, when set, the subclass name.
#pragma once

#include "model/ResourceItem.h"

class SizerItem;
class wxSizer;
class wxTreeCtrl;
class wxWindow;

class DialogResourceItem : public ResourceItem
{
public:
    // A new dialog without a root sizer; the document's add operations
    // attach one with SetRootSizer.
    DialogResourceItem(const wxString& functionName, ResourceItem* parent);
    // A dialog record; one without a root sizer gets a new vertical box.
    DialogResourceItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;
    // Re-reads the layout and function name from a record Save wrote; base
    // class, titles and subclass keep their values. A record that cannot be
    // read changes nothing and gives false.
    bool Reload(RecordReader& in);
    // Re-reads the function name, base class, titles and subclass from a
    // record Save wrote; the layout stays. A record that cannot be read
    // changes nothing and gives false.
    bool ReloadProperties(RecordReader& in);

    // Code: the function that builds the layout on a parent (the root
    // sizer is always item0); Declarations: its prototype in the C++ header
    // and the identifier constants; Xrc: a top-level object of the base class.
    bool Write(CodeContext& ctx) override;
    // Reports the function name and a subclass in use, then the elements'.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

    // Stores the root sizer; with insertAsChild it is also appended to the
    // child list (the tree control is not touched).
    void SetRootSizer(SizerItem* sizer, bool insertAsChild);
    // The root sizer while it is a child of this dialog.
    SizerItem* GetRootSizer() const;

    // Sets the function name and the item name; the tree is not touched.
    void SetName(const wxString& name);
    const wxString& GetFunctionName() const { return m_functionName; }

#if wxUSE_GUI
    // Builds the live layout in window and sets it as the window's sizer
    // (deleting any sizer it had), then fits the window. Returns the live
    // root sizer, or null without a root sizer.
    wxSizer* CreatePreview(wxWindow* window, wxTreeCtrl* tree, bool attachHandler, bool detached);
#endif

    const wxString& GetBaseClass() const { return m_baseClass; }
    void SetBaseClass(const wxString& baseClass) { m_baseClass = baseClass; }
    const wxString& GetDialogTitle() const { return m_dialogTitle; }
    void SetDialogTitle(const wxString& title) { m_dialogTitle = title; }
    const wxString& GetFrameTitle() const { return m_frameTitle; }
    void SetFrameTitle(const wxString& title) { m_frameTitle = title; }
    bool GetUseSubclass() const { return m_useSubclass; }
    void SetUseSubclass(bool use) { m_useSubclass = use; }
    const wxString& GetSubclassName() const { return m_subclassName; }
    void SetSubclassName(const wxString& name) { m_subclassName = name; }

private:
    bool WriteCppFunction(CodeContext& ctx);
    bool WritePythonFunction(CodeContext& ctx);
    bool WriteCSharpFunction(CodeContext& ctx);
    bool WritePerlFunction(CodeContext& ctx);
    bool WriteXrcObject(CodeContext& ctx);

    SizerItem* m_rootSizer = nullptr;
    wxString m_functionName;
    wxString m_baseClass = "wxPanel";  // wxPanel, wxDialog or wxFrame: the XRC object class
    wxString m_dialogTitle;
    wxString m_frameTitle;
    bool m_useSubclass = false;
    wxString m_subclassName;
};
