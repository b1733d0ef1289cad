// A wxNotebook whose pages show other dialog resources of the document.
//
// A page is not designed inside the notebook: it names a dialog resource and
// gives the tab title and, per language, the code that creates the page's
// panel. Generated code creates the panel, calls the dialog's function to
// fill it and adds it as a page. The main preview shows a placeholder; test
// previews build a real notebook with the pages' live layouts.
//
// Record after the style names: int32 page count, then per page the dialog's
// function name and the title; from 2.5 on the C++, Python and Perl page
// templates; from 2.9 on the C# template.
#pragma once

#include "items/ItemReferences.h"
#include "items/WindowItem.h"

#include <vector>

class NotebookPage
{
public:
    NotebookPage() = default;
    // A page made by the property dialog; the templates are set afterwards.
    NotebookPage(const wxString& title, DialogResourceItem* dialog);
    // A page read from a record: the dialog is found by name later.
    NotebookPage(const wxString& functionName, const wxString& title);

    // The code that creates the page's panel, per language: "$item" stands
    // for the panel's variable, "$parent" for the notebook's.
    static wxString DefaultCppTemplate();
    static wxString DefaultPythonTemplate();
    static wxString DefaultPerlTemplate();
    static wxString DefaultCSharpTemplate();
    // All four templates set to their defaults.
    void SetDefaultTemplates();

    wxString title;
    DialogReference dialog;
    wxString cppTemplate;
    wxString pythonTemplate;
    wxString perlTemplate;
    wxString csTemplate;
};

// A page's Python template as read from a file: the C++ spelling "wxPanel",
// standing as a name of its own, becomes "wx.Panel"; all else is kept.
wxString PythonPanelSpelling(const wxString& pythonTemplate);

class NotebookItem : public WindowItem
{
public:
    // What a new element starts with when the user adds one, and the
    // creator of one from its arguments.
    static const NewElementDefaults kNewDefaults;
    static ResourceItem* NewElement(const NewControlArgs& args);

    static const FlagTable& Styles();

    NotebookItem(RecordReader& in, ResourceItem* parent);
    explicit NotebookItem(const NewControlArgs& args);

    bool Save(RecordWriter& out) const override;
    void ResolveReferences(ResourceDocument& doc) override;
    // The writers number the notebook N + 1 and its page panels after it,
    // leaving the counter at the last page's number.
    // Code: the notebook and its pages, numbered on from the context's
    // counter; the rest as every control.
    bool Write(CodeContext& ctx) override;
    bool IsDialogUnreferenced(const ResourceItem* dialog) const override;
#if wxUSE_GUI
    wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
#endif

    // The dialog a page shows, or null.
    DialogResourceItem* PageDialog(const NotebookPage& page) const;
    // The dialogs the pages show.
    void CollectDialogs(std::vector<DialogResourceItem*>& dialogs) const;

    // In tab order; set directly by the property dialog.
    std::vector<NotebookPage> pages;

private:
    bool WriteLanguage(CodeContext& ctx);
    bool WriteXrcObject(CodeContext& ctx) override;
};
