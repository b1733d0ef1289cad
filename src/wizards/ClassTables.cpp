/*
 * Keeps the fixed tables that class generation draws on: base classes, event handlers and virtual
 * methods. A base's row is found by using its enum value as the index, while handlers and methods
 * are handed out as a pointer to the first row plus a count. The tables are constant and live as
 * long as the program, so callers may keep these pointers and must not free them.
 */
#include "wizards/ClassTables.h"

#include "codegen/Language.h"

#include <iterator>

namespace {

// Rows must stand in the order of the ClassBase enumerators, because BaseRowOf indexes by value;
// the assertion below checks the number of rows, not their order.
const ClassBaseRow kBases[] = {
    {ClassBase::Dialog, "wxDialog", ClassParam::Title, "wxDEFAULT_DIALOG_STYLE", "wxDEFAULT_DIALOG_STYLE"},
    {ClassBase::Frame, "wxFrame", ClassParam::Title, "wxDEFAULT_FRAME_STYLE", "wxDEFAULT_FRAME_STYLE"},
    {ClassBase::Panel, "wxPanel", ClassParam::None, "wxTAB_TRAVERSAL | wxNO_BORDER", "wxTAB_TRAVERSAL"},
    {ClassBase::ScrolledWindow, "wxScrolledWindow", ClassParam::None, "wxScrolledWindowStyle", "wxHSCROLL|wxVSCROLL"},
    {ClassBase::Window, "wxWindow", ClassParam::None, "0", nullptr},
    {ClassBase::TextCtrl, "wxTextCtrl", ClassParam::Value, "0", "0"},
    {ClassBase::Other, "", ClassParam::None, "0", nullptr},
};

static_assert(std::size(kBases) == static_cast<size_t>(ClassBase::Other) + 1, "one row per base");

// kBodyOrder picks these rows by position (4 is OnPaint, 0 is OnOk), so moving or inserting a row
// here means renumbering it.
const ClassHandlerRow kBindingOrder[] = {
    {ClassOverride::OnOk, "OnOk", "EVT_BUTTON", "wxID_OK", "wxCommandEvent", false},
    {ClassOverride::OnCancel, "OnCancel", "EVT_BUTTON", "wxID_CANCEL", "wxCommandEvent", false},
    {ClassOverride::OnChar, "OnChar", "EVT_CHAR", nullptr, "wxKeyEvent", false},
    {ClassOverride::OnMouse, "OnMouse", "EVT_MOUSE_EVENTS", nullptr, "wxMouseEvent", false},
    {ClassOverride::OnPaint, "OnPaint", "EVT_PAINT", nullptr, "wxPaintEvent", true},
    {ClassOverride::OnSize, "OnSize", "EVT_SIZE", nullptr, "wxSizeEvent", false},
    {ClassOverride::OnIdle, "OnIdle", "EVT_IDLE", nullptr, "wxIdleEvent", false},
    {ClassOverride::OnSetFocus, "OnSetFocus", "EVT_SET_FOCUS", nullptr, "wxFocusEvent", false},
    {ClassOverride::OnKillFocus, "OnKillFocus", "EVT_KILL_FOCUS", nullptr, "wxFocusEvent", false},
};

// The bodies: painting first, then the window's own events, the buttons last.
const ClassHandlerRow kBodyOrder[] = {
    kBindingOrder[4], kBindingOrder[5], kBindingOrder[6], kBindingOrder[7], kBindingOrder[8],
    kBindingOrder[2], kBindingOrder[3], kBindingOrder[0], kBindingOrder[1],
};

const ClassMethodRow kVirtualMethods[] = {
    {ClassOverride::Validate, "Validate"},
    {ClassOverride::TransferDataToWindow, "TransferDataToWindow"},
    {ClassOverride::TransferDataFromWindow, "TransferDataFromWindow"},
};

// Nine handlers and three methods make twelve; a new override needs a row in one of the tables
// before this compiles.
static_assert(std::size(kBindingOrder) + std::size(kVirtualMethods) == kClassOverrideCount,
              "every override is a handler or a virtual method");

}  // namespace

const ClassBaseRow& BaseRowOf(ClassBase base)
{
    return kBases[static_cast<size_t>(base)];
}

const ClassHandlerRow* HandlerBindingOrder(size_t* count)
{
    *count = std::size(kBindingOrder);
    return kBindingOrder;
}

const ClassHandlerRow* HandlerBodyOrder(size_t* count)
{
    *count = std::size(kBodyOrder);
    // These rows are copies, so match them with the binding rows by override, not by address.
    return kBodyOrder;
}

const ClassMethodRow* VirtualMethods(size_t* count)
{
    *count = std::size(kVirtualMethods);
    return kVirtualMethods;
}

wxString CppClassRule()
{
    // Two slashes and 76 dashes give a line of 78 characters.
    return "//" + wxString('-', 76);
}

bool IsHandlerOverride(ClassOverride override)
{
    for (const ClassHandlerRow& row : kBindingOrder)
        if (row.override == override)
            return true;
    return false;
}

wxString ClassBaseName(CodeLanguage language, const ClassChoices& choices)
{
    // The row of Other has an empty name, so this case must be taken before the lookup.
    if (choices.base == ClassBase::Other)
        return choices.otherBase;
    return wxString::FromAscii(ClassNames(BaseRowOf(choices.base).cppName).For(language).c_str());
}
