// Sizers of a dialog resource: one class for the six sizer kinds the
// designer supports (vertical and horizontal box, vertical and horizontal
// static box with a label, grid, flex grid).
//
// Besides its record and its code writers (SizerWriters.cpp) a sizer builds
// its live counterpart for the dialog preview and keeps one invariant: the
// n-th entry of its live sizer belongs to its n-th child. Inserting a child
// patches the live sizer in place, and a child's changed proportion, flags
// or border are pushed into its entry; every other change of the child list
// is followed by a rebuild of the whole preview by the caller.
//
// Sizer record: the sizer-element record, then label, fixed-columns flag,
// columns, rows, vertical gap, horizontal gap, growable rows and growable
// columns (each a count and the indices); after 2.4 the custom-font flag and,
// when it is set, font family name, font style name and font size.
#pragma once

#include "items/SizerChildItem.h"

#if wxUSE_GUI
#include <wx/weakref.h>
#endif

#include <memory>
#include <vector>

enum class CodeLanguage;
class wxSizer;
class wxStaticBox;
class wxTreeCtrl;
class wxWindow;

// What every sizer element with a live toolkit sizer shares.
class SizerBaseItem : public SizerChildItem
{
public:
    SizerBaseItem(int subKind, ResourceItem* parent, int proportion, int flags, int border);
    SizerBaseItem(RecordReader& in, ResourceItem* parent);

#if wxUSE_GUI
    // Builds the live sizer and everything below it on parent; attachHandler
    // pushes a PreviewEventHandler onto the windows it creates, detached
    // builds a throwaway copy the items do not remember. The base builds
    // nothing.
    virtual wxSizer* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached)
    {
        return nullptr;
    }
    // The live sizer of the last non-detached CreatePreview; null before one
    // and once that sizer has been destroyed with its preview.
    virtual wxSizer* GetPreview() const;

protected:
    // Remembers a live sizer made by MakeLiveSizer.
    void SetPreview(wxSizer* sizer);
#endif

#if wxUSE_GUI
private:
    wxSizer* m_preview = nullptr;
    // Expires when the live sizer is destroyed, so that a stale pointer is
    // never handed out.
    std::weak_ptr<void> m_previewAlive;
#endif
};

class CodeStream;

class SizerItem : public SizerBaseItem
{
public:
    // A new sizer of sub-kind desVBoxSizer .. desFlexGridSizer.
    SizerItem(int subKind, ResourceItem* parent, int proportion, int flags, int border);
    SizerItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    // Code: the sizer's creation, then each child's creation and add line;
    // Declarations and SourceDeclarations: the sizer's variable in the C++
    // header and source; Xrc: the sizer object (SizerWriters.cpp).
    bool Write(CodeContext& ctx) override;

    // Reports the variable name when one is written, a font family the
    // writers don't know, and the growable rows and columns they leave out.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

    // ---- Growable rows and columns of a flex grid

    // The entries the sizer's code and XRC add: controls, spacers, sizers.
    int EntryCount() const;
    // How many columns (or rows) a grid of these settings and entries has
    // as the toolkit counts them: the fixed count as stored, the other one
    // from the entries.
    static int GridExtent(bool fixedColumns, int columns, int rows, int entries, bool ofRows);
    // Why a list of growable indices cannot be given to a grid of extent
    // columns (or rows): the first index outside it, or given twice, is
    // named; empty when every index fits. The toolkit asserts on both.
    static wxString GrowableFault(const std::vector<int>& indices, int extent, bool ofRows);
    // The growable columns (or rows) the writers write: those inside the
    // grid, each once.
    std::vector<int> WrittenGrowables(bool ofRows) const;

#if wxUSE_GUI
    // Inserts into the item tree and tells the view, then puts the child's
    // live counterpart at its own position in the live sizer. Without a live
    // sizer only the item tree and the view change.
    void InsertChildInTree(ResourceItem* child, DocumentObserver* view, int index, wxWindow* previewWindow) override;
    // Copies the child's proportion, flags and border into its live entry.
    void OnChildChanged(SizerChildItem* child) override;

    wxSizer* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached) override;
    // The static box of the last non-detached preview of a static-box sizer.
    wxStaticBox* GetPreviewStaticBox() const { return m_previewBox.get(); }
#endif

    // The flag text of a child's sizer flags: plain (wxGROW|wxALL), Python
    // (wx.GROW|wx.ALL) or C# (Stretch.wxGROW|Direction.wxALL); "0" when no
    // name applies.
    static wxString SizerFlagsText(int flags, bool csharp, bool python);
    // The same, written; true when some name applied (else "0" was written).
    static bool WriteSizerFlags(CodeStream& out, int flags, bool csharp, bool python);
    // A child's sizer flags as the writers put them into generated code and
    // XRC: the alignment that wxWidgets 3.2 rejects in this kind of sizer
    // (it asserts in the user's program and the XRC loader logs an error)
    // is left out; everything 3.2 accepts stays as stored.
    int WrittenFlags(int flags) const;

    bool IsStaticBoxKind() const
    {
        return GetSubKind() == desVStaticBoxSizer || GetSubKind() == desHStaticBoxSizer;
    }
    // The sizer's variable is written only when it has a name; an empty
    // name would make code that does not compile.
    bool WritesVariable() const { return HasVariable() && !GetVariableName().empty(); }
    bool IsVertical() const { return GetSubKind() == desVBoxSizer || GetSubKind() == desVStaticBoxSizer; }

    // Fields; the sizer property dialog and the XRC import set them directly.
    wxString label = "Text";
    bool fixedColumns = true;
    int columns = 2;
    int rows = 2;
    int vgap = 0;
    int hgap = 0;
    std::vector<int> growableRows;
    std::vector<int> growableColumns;
    bool customFont = false;
    // Wide literals: every sizer read makes these, and a narrow one would be
    // converted through the C library each time.
    wxString fontFamily = wxS("wxROMAN");  // wxROMAN, wxMODERN, wxSWISS, wxSCRIPT, wxDEFAULT
    wxString fontStyle = wxS("wxNORMAL");  // wxNORMAL, wxBOLD or wxITALIC
    int fontSize = 12;

private:
#if wxUSE_GUI
    // The live entry of one child, appended to or inserted into sizer at
    // index (-1 appends). Children without a live form get none.
    bool AddLiveEntry(wxSizer* sizer, ResourceItem* child, int index, wxWindow* parent, wxTreeCtrl* tree,
                      bool attachHandler, bool detached);
    // The empty live sizer of this kind (with its static box on parent).
    wxSizer* MakeLiveSizer(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, wxStaticBox** box);
    void MakeGrowablesLive(wxSizer* sizer) const;
    // A stored row or column count as far as the live grid takes it.
    int LiveGridCount(int stored) const;
#endif
    // The sizer's creation, then each child's creation and add line, in one
    // of the four code languages (SizerWriters.cpp).
    bool WriteCode(CodeContext& ctx);
    void WriteCreation(CodeContext& ctx, int number, int box) const;
    bool WriteXrcObject(CodeContext& ctx);

#if wxUSE_GUI
    wxWeakRef<wxStaticBox> m_previewBox;
#endif
};
