/*
 * Turns the model's style values, sizer flags, font settings and texts into what live wxWidgets
 * 3.2 objects accept. A style value is split into names by a FlagTable, and each name is looked up
 * in a map built once from the static list below, so old and new numbers meet only through the
 * name. LiveSizerFlags starts from that translation and then strips combinations in a fixed order,
 * each step relying on the one before. The font and text helpers do not use the map; they keep
 * sizes and lengths within limits.
 */
#include "items/LiveStyle.h"

#include "items/SizerChildItem.h"
#include "model/FlagTable.h"

#include <wx/defs.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbase.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/splitter.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treebase.h>

#include <algorithm>
#include <map>

namespace {

// Pairs a style name with its number in the toolkit the program is built with. The numbers come
// from the toolkit's headers at compile time, so they follow those headers and not the model's
// classic values.
struct LiveStyleEntry
{
    // The lookup key, spelled exactly as the flag tables spell it; the search is case-sensitive.
    const char* name;
    // 0 either for a name that is gone or for one whose constant is 0, such as wxALIGN_LEFT. In
    // both cases the name adds nothing when styles are combined.
    long value;
};

// Names that wxWidgets 3.2 no longer defines are listed with 0, next to a
// comment; everything else is the toolkit's own constant.
const LiveStyleEntry kLiveStyles[] = {
    // Sizer flags.
    {"wxGROW", wxGROW},
    {"wxEXPAND", wxEXPAND},
    {"wxSHAPED", wxSHAPED},
    {"wxFIXED_MINSIZE", wxFIXED_MINSIZE},
    {"wxADJUST_MINSIZE", 0},  // gone: the minimum size is always adjusted
    {"wxRESERVE_SPACE_EVEN_IF_HIDDEN", wxRESERVE_SPACE_EVEN_IF_HIDDEN},
    {"wxLEFT", wxLEFT},
    {"wxRIGHT", wxRIGHT},
    {"wxTOP", wxTOP},
    {"wxBOTTOM", wxBOTTOM},
    {"wxALL", wxALL},
    {"wxALIGN_LEFT", wxALIGN_LEFT},
    {"wxALIGN_TOP", wxALIGN_TOP},
    {"wxALIGN_RIGHT", wxALIGN_RIGHT},
    {"wxALIGN_BOTTOM", wxALIGN_BOTTOM},
    {"wxALIGN_CENTER_HORIZONTAL", wxALIGN_CENTER_HORIZONTAL},
    {"wxALIGN_CENTRE_HORIZONTAL", wxALIGN_CENTRE_HORIZONTAL},
    {"wxALIGN_CENTER_VERTICAL", wxALIGN_CENTER_VERTICAL},
    {"wxALIGN_CENTRE_VERTICAL", wxALIGN_CENTRE_VERTICAL},
    {"wxALIGN_CENTER", wxALIGN_CENTER},
    {"wxALIGN_CENTRE", wxALIGN_CENTRE},

    // Every window.
    {"wxNO_BORDER", wxNO_BORDER},
    {"wxSIMPLE_BORDER", wxSIMPLE_BORDER},
    {"wxSUNKEN_BORDER", wxSUNKEN_BORDER},
    {"wxRAISED_BORDER", wxRAISED_BORDER},
    {"wxDOUBLE_BORDER", wxBORDER_DOUBLE},
    {"wxSTATIC_BORDER", wxSTATIC_BORDER},
    {"wxTHEME_BORDER", wxBORDER_THEME},
    {"wxBORDER_NONE", wxBORDER_NONE},
    {"wxBORDER_SIMPLE", wxBORDER_SIMPLE},
    {"wxBORDER_SUNKEN", wxBORDER_SUNKEN},
    {"wxBORDER_RAISED", wxBORDER_RAISED},
    {"wxBORDER_STATIC", wxBORDER_STATIC},
    {"wxBORDER_THEME", wxBORDER_THEME},
    {"wxBORDER_DEFAULT", wxBORDER_DEFAULT},
    {"wxTRANSPARENT_WINDOW", wxTRANSPARENT_WINDOW},
    {"wxTAB_TRAVERSAL", wxTAB_TRAVERSAL},
    {"wxWANTS_CHARS", wxWANTS_CHARS},
    {"wxHSCROLL", wxHSCROLL},
    {"wxVSCROLL", wxVSCROLL},
    {"wxALWAYS_SHOW_SB", wxALWAYS_SHOW_SB},
    {"wxCLIP_CHILDREN", wxCLIP_CHILDREN},
    {"wxCLIP_SIBLINGS", wxCLIP_SIBLINGS},
    {"wxFULL_REPAINT_ON_RESIZE", wxFULL_REPAINT_ON_RESIZE},
    {"wxNO_FULL_REPAINT_ON_RESIZE", 0},  // the default now

    // Extra styles.
    {"wxWS_EX_VALIDATE_RECURSIVELY", wxWS_EX_VALIDATE_RECURSIVELY},
    {"wxWS_EX_BLOCK_EVENTS", wxWS_EX_BLOCK_EVENTS},
    {"wxWS_EX_TRANSIENT", wxWS_EX_TRANSIENT},
    {"wxWS_EX_PROCESS_IDLE", wxWS_EX_PROCESS_IDLE},
    {"wxWS_EX_PROCESS_UI_UPDATES", wxWS_EX_PROCESS_UI_UPDATES},
    {"wxWS_EX_CONTEXTHELP", wxWS_EX_CONTEXTHELP},
    {"wxDIALOG_EX_CONTEXTHELP", wxDIALOG_EX_CONTEXTHELP},
    {"wxFRAME_EX_CONTEXTHELP", wxFRAME_EX_CONTEXTHELP},

    // Dialogs and frames.
    {"wxCAPTION", wxCAPTION},
    {"wxSYSTEM_MENU", wxSYSTEM_MENU},
    {"wxCLOSE_BOX", wxCLOSE_BOX},
    {"wxMINIMIZE_BOX", wxMINIMIZE_BOX},
    {"wxMAXIMIZE_BOX", wxMAXIMIZE_BOX},
    {"wxRESIZE_BORDER", wxRESIZE_BORDER},
    {"wxTHICK_FRAME", 0},  // gone; was the resize border
    {"wxRESIZE_BOX", 0},   // gone
    {"wxSTAY_ON_TOP", wxSTAY_ON_TOP},
    {"wxMINIMIZE", wxMINIMIZE},
    {"wxMAXIMIZE", wxMAXIMIZE},
    {"wxICONIZE", wxICONIZE},
    {"wxDEFAULT_DIALOG_STYLE", wxDEFAULT_DIALOG_STYLE},
    {"wxDEFAULT_FRAME_STYLE", wxDEFAULT_FRAME_STYLE},
    {"wxDIALOG_NO_PARENT", wxDIALOG_NO_PARENT},
    {"wxDIALOG_MODAL", 0},     // gone
    {"wxDIALOG_MODELESS", 0},  // gone
    {"wxNO_3D", 0},            // gone
    {"wxFRAME_TOOL_WINDOW", wxFRAME_TOOL_WINDOW},
    {"wxFRAME_FLOAT_ON_PARENT", wxFRAME_FLOAT_ON_PARENT},
    {"wxFRAME_NO_TASKBAR", wxFRAME_NO_TASKBAR},
    {"wxFRAME_SHAPED", wxFRAME_SHAPED},

    // Buttons, bitmap buttons.
    {"wxBU_EXACTFIT", wxBU_EXACTFIT},
    {"wxBU_LEFT", wxBU_LEFT},
    {"wxBU_RIGHT", wxBU_RIGHT},
    {"wxBU_TOP", wxBU_TOP},
    {"wxBU_BOTTOM", wxBU_BOTTOM},
    {"wxBU_NOTEXT", wxBU_NOTEXT},
    {"wxBU_AUTODRAW", wxBU_AUTODRAW},

    // Radio buttons, check boxes.
    {"wxRB_GROUP", wxRB_GROUP},
    {"wxRB_SINGLE", wxRB_SINGLE},
    {"wxRB_USE_CHECKBOX", 0},  // gone
    {"wxCHK_2STATE", wxCHK_2STATE},
    {"wxCHK_3STATE", wxCHK_3STATE},
    {"wxCHK_ALLOW_3RD_STATE_FOR_USER", wxCHK_ALLOW_3RD_STATE_FOR_USER},

    // Static text, static line.
    {"wxST_NO_AUTORESIZE", wxST_NO_AUTORESIZE},
    {"wxST_ELLIPSIZE_START", wxST_ELLIPSIZE_START},
    {"wxST_ELLIPSIZE_MIDDLE", wxST_ELLIPSIZE_MIDDLE},
    {"wxST_ELLIPSIZE_END", wxST_ELLIPSIZE_END},
    {"wxST_SIZEGRIP", wxST_SIZEGRIP},  // status bars
    {"wxLI_HORIZONTAL", wxLI_HORIZONTAL},
    {"wxLI_VERTICAL", wxLI_VERTICAL},

    // Text controls.
    {"wxTE_MULTILINE", wxTE_MULTILINE},
    {"wxTE_PASSWORD", wxTE_PASSWORD},
    {"wxTE_RICH", wxTE_RICH},
    {"wxTE_RICH2", wxTE_RICH2},
    {"wxTE_READONLY", wxTE_READONLY},
    {"wxTE_PROCESS_TAB", wxTE_PROCESS_TAB},
    {"wxTE_PROCESS_ENTER", wxTE_PROCESS_ENTER},
    {"wxTE_NO_VSCROLL", wxTE_NO_VSCROLL},
    {"wxTE_AUTO_SCROLL", 0},  // gone
    {"wxTE_AUTO_URL", wxTE_AUTO_URL},
    {"wxTE_NOHIDESEL", wxTE_NOHIDESEL},
    {"wxTE_LEFT", wxTE_LEFT},
    {"wxTE_CENTER", wxTE_CENTER},
    {"wxTE_CENTRE", wxTE_CENTRE},
    {"wxTE_RIGHT", wxTE_RIGHT},
    {"wxTE_DONTWRAP", wxTE_DONTWRAP},
    {"wxTE_CHARWRAP", wxTE_CHARWRAP},
    {"wxTE_WORDWRAP", wxTE_WORDWRAP},
    {"wxTE_BESTWRAP", wxTE_BESTWRAP},
    {"wxTE_LINEWRAP", 0},  // gone
    {"wxTE_CAPITALIZE", wxTE_CAPITALIZE},

    // Spin controls and spin buttons.
    {"wxSP_ARROW_KEYS", wxSP_ARROW_KEYS},
    {"wxSP_WRAP", wxSP_WRAP},
    {"wxSP_VERTICAL", wxSP_VERTICAL},
    {"wxSP_HORIZONTAL", wxSP_HORIZONTAL},

    // Radio boxes, list boxes, combo boxes.
    {"wxRA_SPECIFY_COLS", wxRA_SPECIFY_COLS},
    {"wxRA_SPECIFY_ROWS", wxRA_SPECIFY_ROWS},
    {"wxRA_HORIZONTAL", wxRA_HORIZONTAL},
    {"wxRA_VERTICAL", wxRA_VERTICAL},
    {"wxRA_USE_CHECKBOX", 0},  // gone
    {"wxLB_SINGLE", wxLB_SINGLE},
    {"wxLB_MULTIPLE", wxLB_MULTIPLE},
    {"wxLB_EXTENDED", wxLB_EXTENDED},
    {"wxLB_SORT", wxLB_SORT},
    {"wxLB_ALWAYS_SB", wxLB_ALWAYS_SB},
    {"wxLB_HSCROLL", wxLB_HSCROLL},
    {"wxLB_NEEDED_SB", wxLB_NEEDED_SB},
    {"wxLB_NO_SB", wxLB_NO_SB},
    {"wxLB_OWNERDRAW", wxLB_OWNERDRAW},
    {"wxLB_INT_HEIGHT", wxLB_INT_HEIGHT},
    {"wxCB_SIMPLE", wxCB_SIMPLE},
    {"wxCB_DROPDOWN", wxCB_DROPDOWN},
    {"wxCB_READONLY", wxCB_READONLY},
    {"wxCB_SORT", wxCB_SORT},

    // Gauges and sliders.
    {"wxGA_HORIZONTAL", wxGA_HORIZONTAL},
    {"wxGA_VERTICAL", wxGA_VERTICAL},
    {"wxGA_SMOOTH", wxGA_SMOOTH},
    {"wxGA_TEXT", wxGA_TEXT},
    {"wxGA_PROGRESS", wxGA_PROGRESS},
    {"wxGA_PROGRESSBAR", 0},  // gone; was 0 already
    {"wxSL_HORIZONTAL", wxSL_HORIZONTAL},
    {"wxSL_VERTICAL", wxSL_VERTICAL},
    {"wxSL_AUTOTICKS", wxSL_AUTOTICKS},
    {"wxSL_TICKS", wxSL_TICKS},
    {"wxSL_LABELS", wxSL_LABELS},
    {"wxSL_LEFT", wxSL_LEFT},
    {"wxSL_RIGHT", wxSL_RIGHT},
    {"wxSL_TOP", wxSL_TOP},
    {"wxSL_BOTTOM", wxSL_BOTTOM},
    {"wxSL_BOTH", wxSL_BOTH},
    {"wxSL_SELRANGE", wxSL_SELRANGE},
    {"wxSL_INVERSE", wxSL_INVERSE},
    {"wxSL_MIN_MAX_LABELS", wxSL_MIN_MAX_LABELS},
    {"wxSL_VALUE_LABEL", wxSL_VALUE_LABEL},

    // Tree controls.
    {"wxTR_NO_BUTTONS", wxTR_NO_BUTTONS},
    {"wxTR_HAS_BUTTONS", wxTR_HAS_BUTTONS},
    {"wxTR_NO_LINES", wxTR_NO_LINES},
    {"wxTR_LINES_AT_ROOT", wxTR_LINES_AT_ROOT},
    {"wxTR_TWIST_BUTTONS", wxTR_TWIST_BUTTONS},
    {"wxTR_SINGLE", wxTR_SINGLE},
    {"wxTR_MULTIPLE", wxTR_MULTIPLE},
    {"wxTR_EXTENDED", 0},  // gone
    {"wxTR_HAS_VARIABLE_ROW_HEIGHT", wxTR_HAS_VARIABLE_ROW_HEIGHT},
    {"wxTR_EDIT_LABELS", wxTR_EDIT_LABELS},
    {"wxTR_ROW_LINES", wxTR_ROW_LINES},
    {"wxTR_HIDE_ROOT", wxTR_HIDE_ROOT},
    {"wxTR_FULL_ROW_HIGHLIGHT", wxTR_FULL_ROW_HIGHLIGHT},
    {"wxTR_DEFAULT_STYLE", wxTR_DEFAULT_STYLE},
    {"wxTR_MAC_BUTTONS", 0},   // gone
    {"wxTR_AQUA_BUTTONS", 0},  // gone

    // List controls. wxLC_USER_TEXT is an alias of wxLC_VIRTUAL in 3.2.
    {"wxLC_ICON", wxLC_ICON},
    {"wxLC_SMALL_ICON", wxLC_SMALL_ICON},
    {"wxLC_LIST", wxLC_LIST},
    {"wxLC_REPORT", wxLC_REPORT},
    {"wxLC_ALIGN_TOP", wxLC_ALIGN_TOP},
    {"wxLC_ALIGN_LEFT", wxLC_ALIGN_LEFT},
    {"wxLC_AUTOARRANGE", wxLC_AUTOARRANGE},
    {"wxLC_VIRTUAL", wxLC_VIRTUAL},
    {"wxLC_USER_TEXT", wxLC_USER_TEXT},
    {"wxLC_EDIT_LABELS", wxLC_EDIT_LABELS},
    {"wxLC_NO_HEADER", wxLC_NO_HEADER},
    {"wxLC_NO_SORT_HEADER", wxLC_NO_SORT_HEADER},
    {"wxLC_SINGLE_SEL", wxLC_SINGLE_SEL},
    {"wxLC_SORT_ASCENDING", wxLC_SORT_ASCENDING},
    {"wxLC_SORT_DESCENDING", wxLC_SORT_DESCENDING},
    {"wxLC_HRULES", wxLC_HRULES},
    {"wxLC_VRULES", wxLC_VRULES},

    // Notebooks.
    {"wxNB_TOP", wxNB_TOP},
    {"wxNB_LEFT", wxNB_LEFT},
    {"wxNB_RIGHT", wxNB_RIGHT},
    {"wxNB_BOTTOM", wxNB_BOTTOM},
    {"wxNB_FIXEDWIDTH", wxNB_FIXEDWIDTH},
    {"wxNB_MULTILINE", wxNB_MULTILINE},
    {"wxNB_NOPAGETHEME", wxNB_NOPAGETHEME},
    {"wxNB_FLAT", 0},  // gone

    // Splitter windows.
    {"wxSP_NOBORDER", wxSP_NOBORDER},
    {"wxSP_NOSASH", wxSP_NOSASH},
    {"wxSP_BORDER", wxSP_BORDER},
    {"wxSP_PERMIT_UNSPLIT", wxSP_PERMIT_UNSPLIT},
    {"wxSP_LIVE_UPDATE", wxSP_LIVE_UPDATE},
    {"wxSP_3D", wxSP_3D},
    {"wxSP_3DSASH", wxSP_3DSASH},
    {"wxSP_3DBORDER", wxSP_3DBORDER},
    {"wxSP_FULLSASH", 0},  // gone
    {"wxSP_THIN_SASH", wxSP_THIN_SASH},
    {"wxSP_NO_XP_THEME", wxSP_NO_XP_THEME},

    // Toolbars, menubars, menus.
    {"wxTB_HORIZONTAL", wxTB_HORIZONTAL},
    {"wxTB_VERTICAL", wxTB_VERTICAL},
    {"wxTB_FLAT", wxTB_FLAT},
    {"wxTB_DOCKABLE", wxTB_DOCKABLE},
    {"wxTB_3DBUTTONS", 0},  // gone
    {"wxTB_TEXT", wxTB_TEXT},
    {"wxTB_NOICONS", wxTB_NOICONS},
    {"wxTB_NODIVIDER", wxTB_NODIVIDER},
    {"wxTB_NOALIGN", wxTB_NOALIGN},
    {"wxTB_HORZ_LAYOUT", wxTB_HORZ_LAYOUT},
    {"wxTB_HORZ_TEXT", wxTB_HORZ_TEXT},
    {"wxTB_NO_TOOLTIPS", wxTB_NO_TOOLTIPS},
    {"wxTB_TOP", wxTB_TOP},
    {"wxTB_LEFT", wxTB_LEFT},
    {"wxTB_BOTTOM", wxTB_BOTTOM},
    {"wxTB_RIGHT", wxTB_RIGHT},
    {"wxTB_DEFAULT_STYLE", wxTB_DEFAULT_STYLE},
    {"wxMB_DOCKABLE", wxMB_DOCKABLE},
    {"wxMENU_TEAROFF", wxMENU_TEAROFF},
};

// Gives the list as a map, so that a lookup does not scan some hundreds of rows for every flag of
// every control. The reference stays valid until the program ends.
const std::map<wxString, long>& LiveStyleMap()
{
    // A local static is filled at the first call, and the language guarantees that this happens
    // once even if threads race for it. Being const, the map can be read afterwards without a
    // lock.
    static const std::map<wxString, long> map = [] {
        std::map<wxString, long> m;
        // emplace leaves an existing key alone, so if a name were listed twice the earlier row
        // would win.
        for (const LiveStyleEntry& e : kLiveStyles)
            m.emplace(wxString(e.name), e.value);
        return m;
    }();
    return map;
}

}  // namespace

// Looks the name up once and answers both questions from the same iterator. A listed name with
// value 0 and an unlisted name return the same number, and only the known flag tells them apart:
// wxTR_EXTENDED gives 0 with known true, while a misspelt name gives 0 with known false.
long LiveStyleValue(const wxString& name, bool* known)
{
    // Written on both outcomes, so the caller need not initialise its variable.
    const auto& map = LiveStyleMap();
    auto it = map.find(name);
    if (known)
        *known = it != map.end();
    // The iterator may be read only when it is not end(), hence the second test.
    return it != map.end() ? it->second : 0;
}

// Translates by way of names because a bit may stand for different things in the model and in 3.2;
// copying the bits would switch on unrelated styles. Bits that no entry of the table covers are
// lost.
long ToLiveStyle(const FlagTable& table, int modelValue)
{
    long style = 0;
    // An entry counts as soon as it shares one bit with the value. With entries A = 1, B = 2 and
    // AB = 3, the value 1 picks A and AB, so the result holds the 3.2 values of both. An entry of
    // value 0 can never match, and a value of 0 gives style 0.
    for (const FlagTableEntry& e : table.Entries())
        if ((modelValue & e.value) != 0)
            style |= LiveStyleValue(e.name);
    return style;
}

// The order of the steps matters. Shaped with expand and right alignment first loses wxEXPAND and
// so skips the expand branch, which keeps the right alignment; were the expand branch first, that
// alignment would be stripped as well. Border sides and the other flags outside expand and
// alignment pass through unchanged.
int LiveSizerFlags(int modelFlags, LiveSizerKind kind)
{
    // The name mapping drops the old minimum-size bit.
    int flags = static_cast<int>(ToLiveStyle(SizerFlagNames(), modelFlags));

    // A shaped entry already fills the other direction as far as its ratio
    // allows; with wxEXPAND beside it, 3.2 asserts as soon as the entry has
    // a proportion.
    if (flags & wxSHAPED)
        flags &= ~wxEXPAND;

    // Reached with wxEXPAND only when the entry is not shaped. An expanded entry fills the space
    // it could be aligned in, so both directions of alignment go at once, and the steps below,
    // which deal with alignment alone, have nothing left to do.
    if (flags & wxEXPAND) {
        flags &= ~wxALIGN_MASK;
        return flags;
    }

    // Both static and plain box sizers arrive here as one of the two box kinds, so anything that
    // is not Grid counts as a box.
    const bool box = kind != LiveSizerKind::Grid;
    // Centre and right together cannot both be honoured. A box entry with both keeps right, a grid
    // entry with both keeps centre. An entry with just one of them is left as it is.
    if ((flags & wxALIGN_CENTER_HORIZONTAL) && (flags & wxALIGN_RIGHT))
        flags &= box ? ~wxALIGN_CENTER_HORIZONTAL : ~wxALIGN_RIGHT;
    // The same choice for the vertical direction: a box keeps bottom, a grid keeps centre. The two
    // directions are settled separately, so centre and right across with bottom down becomes
    // centre and bottom in a grid.
    if ((flags & wxALIGN_CENTER_VERTICAL) && (flags & wxALIGN_BOTTOM))
        flags &= box ? ~wxALIGN_CENTER_VERTICAL : ~wxALIGN_BOTTOM;

    // A box places its entries one after the other along its own direction, so alignment has a
    // meaning only across it. In a vertical box wxALIGN_CENTER, which is both centre bits, is
    // reduced to the horizontal one, and in a horizontal box to the vertical one. A grid matches
    // neither branch and keeps both directions.
    if (kind == LiveSizerKind::VerticalBox)
        flags &= ~(wxALIGN_BOTTOM | wxALIGN_CENTER_VERTICAL);
    else if (kind == LiveSizerKind::HorizontalBox)
        flags &= ~(wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL);
    return flags;
}

// The font belongs to wxTheFontList, which hands the same object to each request with equal
// settings. The caller must not delete it, and changing it would change it for the other users
// too.
wxFont* LiveFont(const wxString& family, const wxString& styleName, int size, int maxSize)
{
    // Starting from roman covers wxROMAN, an empty name and unknown names without a test of their
    // own.
    wxFontFamily liveFamily = wxFONTFAMILY_ROMAN;
    if (family == "wxSWISS")
        liveFamily = wxFONTFAMILY_SWISS;
    else if (family == "wxMODERN")
        liveFamily = wxFONTFAMILY_MODERN;
    else if (family == "wxSCRIPT")
        liveFamily = wxFONTFAMILY_SCRIPT;
    // One style name sets at most one of slant and weight, so a font that is both bold and italic
    // cannot come out of here. Any other name leaves both normal.
    const wxFontStyle slant = styleName == "wxITALIC" ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL;
    const wxFontWeight weight = styleName == "wxBOLD" ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL;
    // std::clamp needs a lower bound no greater than the upper one, and the inner max ensures that
    // even for a maxSize of 0 or less. With maxSize 500, size 0 becomes 1 and size 900 becomes
    // 500; with maxSize 0 every size becomes 1.
    return wxTheFontList->FindOrCreateFont(std::clamp(size, 1, std::max(1, maxSize)), liveFamily, slant, weight);
}

// A text of exactly kMaxLiveText characters stays whole; one character more and the last is cut.
// No ellipsis marks the cut, so the result must not be written back to the model.
wxString LiveText(const wxString& text)
{
    return text.length() > kMaxLiveText ? text.Left(kMaxLiveText) : text;
}

// Keeps the number and order of the entries, so an index in the live control still points to the
// same entry of the model's list.
wxArrayString LiveTexts(const wxArrayString& texts)
{
    wxArrayString live;
    live.reserve(texts.size());
    // The limit holds for each entry and not for their sum: three entries of 30000 characters come
    // out as three of 20000.
    for (const wxString& text : texts)
        live.push_back(LiveText(text));
    return live;
}
