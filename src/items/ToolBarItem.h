// One toolbar resource: a named function that fills a given wxToolBar with
// its tools (ToolItem children, in toolbar order), and the XRC object of the
// same name. The tool bitmap size reaches only the XRC object.
//
// Record after the base record (the tools as children): function name, tool
// bitmap width, tool bitmap height, margin.
#pragma once

#include "items/WindowWriters.h"
#include "model/ResourceItem.h"

class ToolItem;
class wxToolBar;

class ToolBarResourceItem : public ResourceItem
{
public:
    ToolBarResourceItem(const wxString& name, ResourceItem* parent);
    ToolBarResourceItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    // C++ numbers the embedded controls of each toolbar from 1; the other
    // languages go on with the counter they are given.
    // Code: the function that fills a toolbar (embedded controls are
    // numbered items); Declarations: the tools' identifier constants and, in
    // the C++ header, the prototype; Xrc: the toolbar object.
    bool Write(CodeContext& ctx) override;
    // Reports the function name, then the tools'.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

#if wxUSE_GUI
    // Fills a live toolbar for the test frame: the tools take the
    // identifiers 1, 2, 3 ... by position, separators included; no labels,
    // no disabled or toggled state. Then realizes it.
    void BuildToolBar(wxToolBar* toolBar);
#endif

    const wxString& GetFunctionName() const { return m_functionName; }
    // Sets the function name and the tree label; the caller updates the node.
    void SetFunctionName(const wxString& name);
    int GetBitmapWidth() const { return m_bitmapWidth; }
    void SetBitmapWidth(int width) { m_bitmapWidth = width; }
    int GetBitmapHeight() const { return m_bitmapHeight; }
    void SetBitmapHeight(int height) { m_bitmapHeight = height; }
    int GetMargin() const { return m_margin; }
    void SetMargin(int margin) { m_margin = margin; }

    // The tools, in order (children of any other class are skipped).
    std::vector<ToolItem*> GetTools() const;

private:
    bool WriteFunction(CodeContext& ctx);

    wxString m_functionName;
    int m_bitmapHeight = 15;
    int m_bitmapWidth = 16;
    int m_margin = 2;
};
