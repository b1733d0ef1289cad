// What every property dialog of a dialog element shares, whether it derives
// from PropertyDialog or directly from wxDialog: the undo step recorded
// before the write-back, the stock identifier names, spin controls that
// keep a stored value the control cannot show, and adding to a sizer with
// the model's flags.
#pragma once

#include "items/SizerChildItem.h"
#include "model/Identifiers.h"
#include "views/CodeNameEntry.h"
#include "views/EditorContext.h"
#include "views/SpinValues.h"

#include <wx/arrstr.h>
#include <wx/spinctrl.h>
#include <wx/string.h>

class ResourceItem;
class wxSizer;
class wxControl;
class wxWindow;

// Records the undo step of a property dialog before it writes anything: a
// snapshot of the whole dialog resource that holds element, described by
// description (already translated, such as "Edit sizer"). An element that
// lies in no dialog resource (a control placed in a toolbar) records
// nothing. False when nothing was recorded.
bool RecordPropertyUndo(const EditorContext& context, ResourceItem* element, const wxString& description);

// The stock identifier names offered in the identifier name list of
// buttons. Any stock identifier of the toolkit (FindStockIdentifier in
// model/Identifiers.h) gives its value and may be used by any number of
// controls.
wxArrayString StockIdNames();

// A spin control that shows an item's number. When the stored number lies
// outside the control's range the control shows the nearest end; as long as
// the user leaves the control alone, StoredValue gives back the stored
// number itself, so that an OK without an edit rewrites nothing (see
// SpinValues).
class ValueSpin : public wxSpinCtrl
{
public:
    // width is the classic width; a wider best size wins, so that the
    // number and the arrows are never cut off.
    ValueSpin(wxWindow* parent, wxWindowID id, int width, long style, int min, int max);

    // Shows value (clamped to the range) and remembers it.
    void ShowStored(int value);
    // The number to store: the remembered one while the user has not
    // edited the control and it still shows what ShowStored put there, else
    // what the control holds.
    int StoredValue() const;

private:
    SpinValues m_values;
};

// Adds a window, sizer or spacer to sizer with the model's sizer flags
// (SizerFlag values), passed through the live-sizer filter for that kind of
// sizer, so that the dialogs' layouts state the flags they want and never
// trip the toolkit's checks.
void AddTo(wxSizer* sizer, wxWindow* window, int proportion, int modelFlags, int border);
void AddTo(wxSizer* sizer, wxSizer* child, int proportion, int modelFlags, int border);
void AddSpacerTo(wxSizer* sizer, int width, int height);

// A width for a text or choice field: the classic width, or the control's
// best width when that is larger.
void SetFieldWidth(wxWindow* field, int width);

// The width of an identifier name field (a text field or a combo box with
// its drop-down button): an identifier of 24 characters shows whole, and
// never less than width.
void SetIdentifierFieldWidth(wxControl* field, int width);

// The same for the extra style text of a control, refused as
// AcceptCodeName (views/CodeNameEntry.h) refuses a name.
bool AcceptStyleText(wxWindow* dialog, wxWindow* field, const wxString& text);
