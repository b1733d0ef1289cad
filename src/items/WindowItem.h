// Base of every control item: one toolkit control in a dialog resource.
//
// It holds what every control shares: the identifier (value and name),
// position and size, the window style with the kind's table of style names,
// and the settings of the "Advanced" page (disabled, custom class, colours,
// font, tooltip, window name, extra style text, hidden). It also remembers
// the live control that the preview last made for the item.
//
// A control kind adds only its style table, its own record fields, one code
// writer for the four languages (WriteCode), an XRC writer and its live
// preview; see ButtonItems.h for the pattern.
//
// Record of every control: the sizer-element record, the window record
// (below), the style value as style names against the kind's table, then the
// kind's own fields. Window record, fields added after a version read only
// from data later than that version:
//   identifier value, identifier name, x, y, width, height, default-width
//   flag, default-height flag;
//   after 1.2: custom-class flag and name, disabled, foreground flag (and
//   name when set), background flag (and name when set), font flag (and
//   family, style name and size when set);
//   after 2.0: tooltip, window name;  after 2.8: extra style text;
//   after 2.11: hidden flag, reserved text.
#pragma once

#include "items/ItemKinds.h"
#include "items/SizerChildItem.h"
#include "items/WindowWriters.h"

#include <wx/gdicmn.h>
#if wxUSE_GUI
#include <wx/weakref.h>
#include <wx/window.h>
#endif

#include <memory>

class wxTreeCtrl;

// The settings of the "Advanced" page. The item stores whatever names it is
// given; writers and the live preview interpret them where they use them.
struct WindowSettings
{
    bool disabled = false;
    bool customClass = false;      // create customClassName instead of the toolkit class
    wxString customClassName;
    bool foregroundSet = false;
    wxString foreground = "wxBLACK";  // a stock colour name
    bool backgroundSet = false;
    wxString background = "wxWHITE";
    bool customFont = false;
    wxString fontFamily = "wxROMAN";  // wxROMAN, wxMODERN, wxSWISS, wxSCRIPT, wxDEFAULT
    wxString fontStyle = "wxNORMAL";  // wxNORMAL, wxBOLD or wxITALIC: slant and weight in one
    int fontSize = 12;
    wxString tooltip;
    wxString windowName;              // the toolkit window name given to the control
    wxString extraStyle;              // style text appended to the style after "|"
    bool hidden = false;              // written to XRC only
    wxString reserved;                // kept in the record, used nowhere

    // The custom class when it is in use, else empty.
    wxString UsedCustomClass() const { return customClass ? customClassName : wxString(); }

    bool operator==(const WindowSettings& other) const;
    bool operator!=(const WindowSettings& other) const { return !(*this == other); }
};

// The arguments every new control takes: its place in the sizer, its
// identifier, style, position and size. The defaults are those of a control
// the user adds; the setters chain, as in
//   new ButtonItem(NewControlArgs(sizer, "ID_OK").Size(80, 30), "OK")
struct NewControlArgs
{
    NewControlArgs() = default;
    explicit NewControlArgs(ResourceItem* parent_, const wxString& idName_ = wxString())
        : parent(parent_), idName(idName_) {}

    NewControlArgs& Sizer(int proportion_, int flags_, int border_)
    {
        proportion = proportion_;
        flags = flags_;
        border = border_;
        return *this;
    }
    NewControlArgs& Id(int value) { idValue = value; return *this; }
    NewControlArgs& Style(int value) { style = value; return *this; }
    NewControlArgs& Position(int x_, int y_) { x = x_; y = y_; return *this; }
    // A side whose default flag is set is left to the toolkit; its stored
    // number is kept for when the flag is cleared.
    NewControlArgs& Size(int width_, int height_, bool defaultWidth_ = false, bool defaultHeight_ = false)
    {
        width = width_;
        height = height_;
        defaultWidth = defaultWidth_;
        defaultHeight = defaultHeight_;
        return *this;
    }

    ResourceItem* parent = nullptr;
    int proportion = 0;
    int flags = SizerDefaultFlags;
    int border = 5;
    int idValue = -1;  // -1: an automatic value
    wxString idName;
    int style = 0;
    int x = -1;
    int y = -1;
    int width = 20;
    int height = 20;
    bool defaultWidth = true;
    bool defaultHeight = true;
};

class WindowItem : public SizerChildItem
{
public:
    // A new control; the control's own constructor sets its name and type.
    WindowItem(const NewControlArgs& args, const FlagTable& styleTable);
    // Reads the sizer-element record, the window record and the style names.
    WindowItem(RecordReader& in, ResourceItem* parent, const FlagTable& styleTable);
    ~WindowItem() override;

    // Writes the sizer-element record, the window record and the style names.
    bool Save(RecordWriter& out) const override;

    // Code writes the control's creation (WriteCode), Declarations its
    // identifier constant (declared once per file), Xrc its object.
    bool Write(CodeContext& ctx) override;

    // False when the control's code in language creates no variable (the
    // toolkit has no class for it there): the sizer then writes no line
    // that names it.
    virtual bool CreatesVariable(CodeLanguage language) const { return true; }

    // The names the Perl file imports for this control: its set style flags,
    // the names in its extra style text and a toolkit stock identifier.
    void CollectStyleNames(wxArrayString& names) override;

    // Reports the identifier name, a custom class in use, the extra style
    // text and a colour or font family name the writers don't know.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

    // Width and height, each -1 when its default flag is set.
    wxSize GetPreviewSize() const;

#if wxUSE_GUI
    // ---- Live preview ------------------------------------------------------

    // Creates the live control on parent. attachHandler pushes a
    // PreviewEventHandler (clicks select the item in tree); detached builds a
    // throwaway copy the item does not remember. The base creates nothing.
    virtual wxWindow* CreatePreview(wxWindow* parent, wxTreeCtrl* tree, bool attachHandler, bool detached);
    // The control of the last non-detached CreatePreview, null before one and
    // after the control is gone.
    virtual wxWindow* GetPreview() const { return m_preview.get(); }

    // Foreground, background colour and font of the Advanced page.
    void ApplyPreviewAttributes(wxWindow* window) const;
    // Replaces the live control by a new one in the same entry of its live
    // sizer. Needs the item's dialog in the preview; otherwise changes
    // nothing and returns the current live control. The old control is
    // destroyed at once, or after the event of its own being handled.
    wxWindow* RecreatePreview(wxWindow* parent, wxTreeCtrl* tree);
    // Follows a changed width or height: re-creates the control when a side
    // is left to the toolkit, else changes the sizer entry's minimum size.
    wxWindow* UpdatePreviewSize(wxWindow* parent, wxTreeCtrl* tree);
#endif

    // ---- Fields --------------------------------------------------------------

    int GetIdValue() const { return m_idValue; }
    void SetIdValue(int value) { m_idValue = value; }
    const wxString& GetIdName() const { return m_idName; }
    void SetIdName(const wxString& name) { m_idName = name; }
    int GetStyle() const { return m_style; }
    void SetStyle(int style) { m_style = style; }
    const FlagTable& GetStyleTable() const { return *m_styleTable; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetPosition(int x, int y) { m_x = x; m_y = y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void SetSize(int width, int height) { m_width = width; m_height = height; }
    bool HasDefaultWidth() const { return m_defaultWidth; }
    bool HasDefaultHeight() const { return m_defaultHeight; }
    void SetDefaultSize(bool width, bool height) { m_defaultWidth = width; m_defaultHeight = height; }
    // Most controls keep every Advanced setting at its default: they hold
    // no settings of their own until one is written through Settings().
    WindowSettings& Settings();
    const WindowSettings& Settings() const { return m_settings ? *m_settings : DefaultSettings(); }
    static const WindowSettings& DefaultSettings();

    // ---- Pieces of the generated code (WindowWriters.cpp) ---------------------

    // The identifier argument: "-1" without a name, else the name in the
    // language's form (wx.ID_OK, Window.wxID_OK, $main::ID_BUTTON).
    wxString IdText(CodeLanguage language) const;
    // The style argument; C# names are prefixed with className and ".".
    wxString StyleText(CodeLanguage language, const wxString& className = wxString()) const;
    // The size argument: the language's default size or the two sides.
    wxString SizeText(CodeLanguage language) const;
    // The same two, written as they are spelled (C#: className is the
    // class the creation line names).
    void WriteStyle(CodeStream& out, CodeLanguage language, std::string_view className) const;
    void WriteSize(CodeStream& out, CodeLanguage language) const;
    // The lines that apply the Advanced settings to "item" N.
    bool WriteAttributes(CodeContext& ctx, int number) const;

    // XRC pieces; indent is a count of blanks.
    bool WriteXrcSize(CodeStream& out, int indent) const;
    // Style (when withStyle), tooltip, enabled, hidden, font and colours.
    bool WriteXrcAttributes(CodeStream& out, int indent, bool withStyle = true) const;

protected:
    // The control's creation line and the lines of its own settings, in the
    // language of code (WindowWriters.h). The base writes nothing and
    // returns false.
    virtual bool WriteCode(WindowCode& code) { return false; }
    // The control's XRC object at ctx.indent (XrcObject in WindowWriters.h).
    // The base writes nothing.
    virtual bool WriteXrcObject(CodeContext& ctx) { return true; }

#if wxUSE_GUI
    // The common end of every CreatePreview: pushes the event handler when
    // asked, applies the Advanced colours and font when applyAttributes, and
    // remembers the control unless detached. Returns control.
    wxWindow* FinishPreview(wxWindow* control, wxTreeCtrl* tree, bool attachHandler, bool detached,
                            bool applyAttributes = true);
    // The size and identifier to create a live control with, kept within what
    // the toolkit accepts (an odd stored value must not trip an assert).
    wxSize LivePreviewSize() const;
    int LiveId() const;
    // The identifier of a live button. The design preview's buttons carry
    // none: a stock one would end the dialog they sit in. A detached copy
    // (the dialog the user tries out) carries the stock identifier its name
    // gives, so that its OK and Cancel end that dialog as they end the
    // generated one.
    int LiveButtonId(bool detached) const;
    // The item's style value as the live toolkit value.
    long LiveStyle() const;
#endif

private:
#if wxUSE_GUI
    wxWeakRef<wxWindow> m_preview;
#endif
    int m_idValue = -1;
    wxString m_idName;
    int m_style = 0;
    const FlagTable* m_styleTable;
    bool m_defaultWidth = true;
    bool m_defaultHeight = true;
    int m_x = -1;
    int m_y = -1;
    int m_width = 20;
    int m_height = 20;
    std::unique_ptr<WindowSettings> m_settings;
};
