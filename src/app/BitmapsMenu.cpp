// The Bitmaps menu: add and rename lists, add bitmaps (empty, from a file,
// from the clipboard), save, replace, resize, mirror and rotate a bitmap;
// and the bitmap tools' commands that choose the editor's tool and colour.
#include "app/BitmapResize.h"
#include "app/ClipboardFormats.h"
#include "app/CommandContext.h"
#include "app/CommandIds.h"
#include "app/FunctionNamePrompt.h"
#include "imageimport/ImageImport.h"
#include "items/DocumentBuilding.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "model/AtomicFile.h"
#include "model/ResourceDocument.h"
#include "model/UndoAction.h"
#include "views/BitmapEditor.h"
#include "views/NodeEditors.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

// The directory the image file dialogs start in, for this run.
wxString s_imageDirectory;

// Marked for translation only: the table is built at program start, before a language can be
// loaded, so the texts must be translated when shown.
const FunctionNamePromptTexts kAddListPrompt = {
    wxTRANSLATE("Add bitmap list"),
    wxTRANSLATE("Name of the new bitmap list function:"),
    wxTRANSLATE("Invalid bitmap list name or name already in use."),
};

const FunctionNamePromptTexts kRenameListPrompt = {
    wxTRANSLATE("Bitmap list dialog"),
    wxTRANSLATE("New name of the bitmap list function:"),
    wxTRANSLATE("Invalid bitmap list name or name already in use."),
};

// Pairs of description and pattern, parted by "|"; several patterns of one pair are parted by ";",
// as for PNM. A translation has to keep both separators, or the dialog's filters shift against
// each other.
const char* const kImageFilter = wxTRANSLATE(
    "All files (*.*)|*.*|PNG image (*.png)|*.png|BMP image (*.bmp)|*.bmp|PCX image (*.pcx)|*.pcx|"
    "TIFF image (*.tiff)|*.tiff|JPG image (*.jpg)|*.jpg|XPM image (*.xpm)|*.xpm|IFF image (*.iff)|*.iff|"
    "ICO image (*.ico)|*.ico|GIF image (*.gif)|*.gif|PNM image (*.pnm;*.pbm;*.pgm;*.ppm)|*.pnm;*.pbm;*.pgm;*.ppm|"
    "ANI image (*.ani)|*.ani");

// The largest size the resize dialog offers when the bitmap is smaller.
const int kResizeLimit = 64;

using Context = CommandContext;

// The open-image dialog of Replace and Add from file: false when cancelled
// or, after saying why, when the file holds no image Panelsmith can read.
bool AskForImage(wxWindow* parent, wxString& directory, wxImage* image)
{
    wxFileDialog dialog(parent, _("Open image file"), directory, wxString(), wxGetTranslation(kImageFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Selects the first pair of the filter, "All files", so the dialog starts without hiding files
    // of other extensions.
    dialog.SetFilterIndex(0);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Remembered even when the file then proves unreadable, so the next attempt starts in the same
    // folder. A cancelled dialog returned above and leaves the directory as it was.
    directory = wxFileName(dialog.GetPath()).GetPath(wxPATH_GET_VOLUME);
    wxString error;
    // On failure error holds the reason, which is shown here; callers therefore just stop on false
    // and show no message of their own.
    if (!ReadImageFile(dialog.GetPath(), image, &error)) {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, parent);
        return false;
    }
    return true;
}

}  // namespace

// Lays out two spin controls in a modal dialog and writes size only after OK. The dialog lives on
// the stack and destroys its child controls, so nothing here is deleted by hand.
bool AskForBitmapSize(wxWindow* parent, const wxSize& current, wxSize* size)
{
    wxDialog dialog(parent, wxID_ANY, _("Resize bitmap"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, &dialog, _("New size"));
    // Two columns, filled row by row in the order of the Add calls: label, spin control, label,
    // spin control.
    auto* grid = new wxFlexGridSizer(2, 3, 3);
    // The range always holds the current size, so OK without a change never
    // shrinks a large bitmap.
    auto makeSpin = [&](int value) {
        // For a bitmap of 100 by 15 the width gets the range 2 to 100 and the height 2 to 64; each
        // side has its own maximum.
        const int maximum = std::max(kResizeLimit, value);
        // At least 80 pixels wide, and wide enough for the GTK spin buttons.
        auto* spin = new wxSpinCtrl(&dialog, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                                    wxDefaultSize, wxSP_ARROW_KEYS | wxSP_WRAP, 2, maximum, value);
        // The height of -1 leaves that side to the control's default.
        spin->SetMinSize(wxSize(std::max(80, spin->GetBestSize().x), -1));
        return spin;
    };
    // Created before the buttons, and width before height, which gives the tab order.
    wxSpinCtrl* width = makeSpin(current.x);
    wxSpinCtrl* height = makeSpin(current.y);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, _("New width:")), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    grid->Add(width, 0, wxALL, 5);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, _("New height:")), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    grid->Add(height, 0, wxALL, 5);
    box->Add(grid, 0, wxALL, 5);
    top->Add(box, 0, wxALL, 5);
    top->Add(new wxStaticLine(&dialog, wxID_ANY), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 10);
    top->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL, 10);
    // Hands the sizer tree to the dialog, which owns it from here on, and sizes the window to it;
    // centring follows because it depends on that size.
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *size = wxSize(width->GetValue(), height->GetValue());
    return true;
}

namespace {

// ---- Bitmap lists ----------------------------------------------------------------

void AddBitmapList(Context& c)
{
    wxString name;
    if (!PromptFunctionName(c.Window(), c.Document(), kAddListPrompt, "MyBitmapsFunc", &name))
        return;
    // Called with three arguments, this is another overload and not a recursive call. It gets the
    // tree as well, so the steps below have only the undo step, the editor and the modified flag
    // left to do.
    BitmapListResourceItem* list = AddBitmapList(c.Document(), name, c.Tree());
    if (!list)
        return;
    // The step refers to the new list, so it can be pushed only once the list exists.
    c.design.pushUndo(UndoBitmapListAdded, list, _("Add bitmap list"));
    c.design.showNodeEditor();
    c.design.setModified();
}

// ---- Adding bitmaps ----------------------------------------------------------------

// Appends a bitmap holding image to the selected list, as one undo step.
void AddBitmapToSelectedList(Context& c, const wxImage& image)
{
    // The last guard for all three add commands: with no list selected or an invalid image, it
    // returns before an item is created.
    auto* list = dynamic_cast<BitmapListResourceItem*>(c.SelectedNode());
    if (!list || !image.IsOk())
        return;
    auto* bitmap = new BitmapItem("Bitmap", list);
    bitmap->SetImage(image);
    // The item is complete, image included, before it enters the list and the tree. Position -1
    // appends it.
    list->InsertChildInTree(bitmap, c.Tree(), -1, nullptr);
    // Pushed after the insertion, so the step refers to an item that is already in its list;
    // content changes push theirs before the change.
    c.design.pushUndo(UndoBitmapAdded, bitmap, _("Add bitmap"));
    c.design.setModified();
}

bool SelectedIsBitmapList(const Context& c)
{
    return dynamic_cast<BitmapListResourceItem*>(c.SelectedNode()) != nullptr;
}

void AddBitmap(Context& c)
{
    // 16 by 15 pixels is just the starting size; Resize bitmap changes it later.
    wxImage image(16, 15, true);  // black, no mask
    AddBitmapToSelectedList(c, image);
}

void AddBitmapFromFile(Context& c)
{
    // Asked before the file dialog, so the user does not choose a file in vain;
    // AddBitmapToSelectedList tests the selection once more.
    if (!SelectedIsBitmapList(c))
        return;
    wxImage image;
    if (AskForImage(c.Window(), s_imageDirectory, &image))
        AddBitmapToSelectedList(c, image);
}

void AddBitmapFromClipboard(Context& c)
{
    // The row of this command has no selection rule, unlike that of Add bitmap from file, so this
    // test is what stops it when something other than a list is selected.
    if (!SelectedIsBitmapList(c))
        return;
    wxImage image;
    if (ReadClipboardImage(&image))
        AddBitmapToSelectedList(c, image);
}

// ---- One bitmap --------------------------------------------------------------------

void SaveBitmap(Context& c)
{
    auto* bitmap = dynamic_cast<BitmapItem*>(c.SelectedNode());
    if (!bitmap)
        return;
    wxFileDialog dialog(c.Window(), _("Save image"), wxString(), wxString(), _("PNG image (*.png)|*.png"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // PNG whatever the extension; written safely, and a failure is said.
    wxMemoryOutputStream png;
    wxString error;
    bool encoded;
    {
        // Keeps wxWidgets from logging its own encoding errors next to the message box below. The
        // braces limit this to the one call.
        wxLogNull quiet;
        encoded = bitmap->GetImage().SaveFile(png, wxBITMAP_TYPE_PNG);
    }
    // Encoding goes to memory first, so the chosen file is not opened until there are complete PNG
    // bytes to write.
    std::string bytes(png.GetLength(), '\0');
    if (encoded)
        png.CopyTo(&bytes[0], bytes.size());
    if (!encoded)
        error = _("The image could not be encoded as PNG.");
    // WriteFileSafely runs only after a good encoding; otherwise error would lose the reason set
    // above. Either failure ends in the same message box.
    if (!encoded || !WriteFileSafely(dialog.GetPath(), bytes, &error))
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, c.Window());
}

void ReplaceBitmap(Context& c)
{
    // The editor is asked for before the file dialog, so that without one the user is not made to
    // choose an image that could not be shown.
    BitmapEditor* editor = c.frame->ShownBitmapEditor();
    auto* bitmap = dynamic_cast<BitmapItem*>(c.SelectedNode());
    if (!editor || !bitmap)
        return;
    wxImage image;
    if (!AskForImage(c.Window(), s_imageDirectory, &image))
        return;
    // Comes after the dialog, so Cancel records nothing, and before SetImage, while the item still
    // has its old image.
    c.design.pushUndo(UndoBitmapContent, bitmap, _("Replace bitmap"));
    bitmap->SetImage(image);
    c.design.setModified();
    // The item changed without the editor's part in it, so the editor is handed the item anew to
    // show the replacement.
    editor->SetBitmapItem(bitmap);
}

void ResizeBitmap(Context& c)
{
    BitmapEditor* editor = c.frame->ShownBitmapEditor();
    auto* bitmap = dynamic_cast<BitmapItem*>(c.SelectedNode());
    // An editor can be there without an image, so the pointer is tested before it is dereferenced
    // below.
    if (!editor || !bitmap || !editor->GetImage())
        return;
    const wxImage& image = *editor->GetImage();
    wxSize size;
    if (!AskForBitmapSize(c.Window(), image.GetSize(), &size))
        return;
    c.design.pushUndo(UndoBitmapContent, bitmap, _("Resize bitmap"));
    // The image reference still points into the editor here; Scale returns a new image, so the
    // source is read in full before SetImage replaces it. The picture is stretched, not cropped:
    // 16 by 15 to 8 by 15 halves its width.
    editor->SetImage(image.Scale(size.x, size.y));
    c.design.setModified();
}

// A mirror or rotation of the shown bitmap, as one undo step.
template <void (BitmapEditor::*apply)()>
void Transform(Context& c, const char* undoText)
{
    // The editor method is a template argument, so the four commands share this body and differ
    // only in the method and the undo text.
    BitmapEditor* editor = c.frame->ShownBitmapEditor();
    auto* bitmap = dynamic_cast<BitmapItem*>(c.SelectedNode());
    if (!editor || !bitmap)
        return;
    // undoText arrives untranslated from the command rows. The step has to precede the method
    // call, which changes the picture.
    c.design.pushUndo(UndoBitmapContent, bitmap, wxGetTranslation(undoText));
    (editor->*apply)();
    c.design.setModified();
}

// ---- The editor's tools ------------------------------------------------------------

template <int tool>
void SetTool(Context& c)
{
    // The tool is a template argument so that each instance takes the context alone, the form a
    // command row needs. Without a shown editor nothing happens.
    if (BitmapEditor* editor = c.frame->ShownBitmapEditor())
        editor->SetTool(tool);
}

// ---- Rules -------------------------------------------------------------------------

bool ListShown(const Context& c)
{
    // Follows the selection alone; the commands that use this rule still test the selected item
    // themselves.
    return c.Selected().bitmapList;
}

bool BitmapShown(const Context& c)
{
    // Says nothing about the editor, which is why the commands under this rule also check that one
    // is shown.
    return c.Selected().bitmap;
}

template <int tool>
bool ToolChosen(const Context& c)
{
    // The bitmap test comes first: state keeps its tool value whatever is selected, and without
    // the test a tool would count as chosen while no bitmap is selected.
    return c.Selected().bitmap && c.state->bitmapTool == tool;
}

// One row per command: identifier, action, selection rule, rule for a chosen tool, label and help.
// A null rule means the row sets no condition, so that action must cope with any selection. Rows
// with an empty label, such as the tools, have no entry in kBitmapsEntries. Lambdas adapt
// functions that need more than the context.
const MainCommandRow kBitmapsRows[] = {
    {{CmdAddBitmapList, AddBitmapList, nullptr, nullptr, wxTRANSLATE("Add bitmap list..."),
      wxTRANSLATE("Create new bitmap list and add it to the project")}},
    {{CmdRenameBitmapList,
      [](Context& c) { EditBitmapListResource(c, dynamic_cast<BitmapListResourceItem*>(c.SelectedNode())); },
      nullptr, nullptr, "", ""}},
    {{CmdAddBitmap, AddBitmap, ListShown, nullptr, wxTRANSLATE("Add bitmap"), wxTRANSLATE("Add new bitmap to list")}},
    {{CmdAddBitmapFromFile, AddBitmapFromFile, ListShown, nullptr, wxTRANSLATE("Add bitmap from file"),
      wxTRANSLATE("Load bitmap from file and add to bitmap list")}},
    {{CmdAddBitmapFromClipboard, AddBitmapFromClipboard, nullptr, nullptr,
      wxTRANSLATE("Add bitmap from the clipboard"),
      wxTRANSLATE("Paste a bitmap from the clipboard and add to bitmap list")}},
    {{CmdSaveBitmap, SaveBitmap, BitmapShown, nullptr, wxTRANSLATE("Save bitmap to file"),
      wxTRANSLATE("Save selected bitmap to file")}},
    {{CmdResizeBitmap, ResizeBitmap, BitmapShown, nullptr, wxTRANSLATE("Resize bitmap"),
      wxTRANSLATE("Change the size of the selected bitmap")}},
    {{CmdReplaceBitmap, ReplaceBitmap, BitmapShown, nullptr, wxTRANSLATE("Replace bitmap"),
      wxTRANSLATE("Replace current bitmap with another one from file")}},
    {{CmdMirrorHorizontally,
      [](Context& c) { Transform<&BitmapEditor::MirrorHorizontally>(c, wxTRANSLATE("Mirror bitmap horizontally")); },
      BitmapShown, nullptr, wxTRANSLATE("Mirror (horiz.)"), wxTRANSLATE("Mirror bitmap horizontally")}},
    {{CmdMirrorVertically,
      [](Context& c) { Transform<&BitmapEditor::MirrorVertically>(c, wxTRANSLATE("Mirror bitmap vertically")); },
      BitmapShown, nullptr, wxTRANSLATE("Mirror (vert.)"), wxTRANSLATE("Mirror bitmap vertically")}},
    {{CmdRotateClockwise,
      [](Context& c) { Transform<&BitmapEditor::RotateClockwise>(c, wxTRANSLATE("Rotate bitmap clockwise")); },
      BitmapShown, nullptr, wxTRANSLATE("Rotate clockwise"), wxTRANSLATE("Rotate bitmap clockwise")}},
    {{CmdRotateCounterClockwise,
      [](Context& c) {
          // The template argument and the text must name the same direction, as nothing checks one
          // against the other.
          Transform<&BitmapEditor::RotateCounterClockwise>(c, wxTRANSLATE("Rotate bitmap counter-clockwise"));
      },
      BitmapShown, nullptr, wxTRANSLATE("Rotate counter-clockwise"), wxTRANSLATE("Rotate bitmap counter-clockwise")}},

    // The bitmap tools.
    {{CmdToolPencil, SetTool<BitmapEditor::TOOL_PENCIL>, BitmapShown, ToolChosen<BitmapEditor::TOOL_PENCIL>, "",
      wxTRANSLATE("Select pencil")}},
    {{CmdToolLine, SetTool<BitmapEditor::TOOL_LINE>, BitmapShown, ToolChosen<BitmapEditor::TOOL_LINE>, "",
      wxTRANSLATE("Draw line")}},
    {{CmdToolRectangle, SetTool<BitmapEditor::TOOL_RECTANGLE>, BitmapShown, ToolChosen<BitmapEditor::TOOL_RECTANGLE>,
      "", wxTRANSLATE("Draw rectangle")}},
    {{CmdToolFilledRectangle, SetTool<BitmapEditor::TOOL_FILLED_RECTANGLE>, BitmapShown,
      ToolChosen<BitmapEditor::TOOL_FILLED_RECTANGLE>, "", wxTRANSLATE("Draw filled rectangle")}},
    {{CmdToolPlainRectangle, SetTool<BitmapEditor::TOOL_PLAIN_RECTANGLE>, BitmapShown,
      ToolChosen<BitmapEditor::TOOL_PLAIN_RECTANGLE>, "", wxTRANSLATE("Draw plain rectangle")}},
    {{CmdToolSelectArea, SetTool<BitmapEditor::TOOL_SELECT>, BitmapShown, ToolChosen<BitmapEditor::TOOL_SELECT>, "",
      wxTRANSLATE("Select area")}},
    {{CmdPickColour,
      [](Context& c) {
          // Starting a pick alters no bitmap, so no undo step is pushed; the row's second rule
          // reads pickingColour to tell whether a pick is running.
          if (BitmapEditor* editor = c.frame->ShownBitmapEditor())
              editor->StartColourPick();
      },
      BitmapShown, [](const Context& c) { return c.Selected().bitmap && c.state->pickingColour; }, "",
      wxTRANSLATE("Pick colour from screen")}},
    {{CmdChooseColour,
      [](Context& c) {
          // This row has no selection rule, so the null test is what covers a selection without a
          // bitmap editor.
          if (BitmapEditor* editor = c.frame->ShownBitmapEditor())
              editor->ChooseColour();
      },
      nullptr, nullptr, "", wxTRANSLATE("Choose colour")}},
};

// The menu's order, apart from the order of the rows. Entries with 0 name no command and stand
// between the groups. An identifier used here needs a row in kBitmapsRows, while a row without an
// entry, like the rename command, is allowed.
const MenuLayoutEntry kBitmapsEntries[] = {
    {CmdAddBitmapList, nullptr},
    {0, nullptr},
    {CmdAddBitmap, nullptr},
    {CmdAddBitmapFromFile, nullptr},
    {CmdAddBitmapFromClipboard, nullptr},
    {CmdSaveBitmap, nullptr},
    {0, nullptr},
    {CmdResizeBitmap, nullptr},
    {0, nullptr},
    {CmdReplaceBitmap, nullptr},
    {0, nullptr},
    {CmdMirrorHorizontally, nullptr},
    {CmdMirrorVertically, nullptr},
    {CmdRotateClockwise, nullptr},
    {CmdRotateCounterClockwise, nullptr},
};
// The entry count is taken from the array, so a new entry needs no second change. The "&" marks
// the menu's access key, "m" in the untranslated text.
const MenuLayout kBitmapsLayout = {wxTRANSLATE("Bit&maps"), kBitmapsEntries, WXSIZEOF(kBitmapsEntries), true};

}  // namespace

// Does nothing for a null list, which the rename row relies on: it passes the result of its cast
// unchecked.
void EditBitmapListResource(CommandContext& c, BitmapListResourceItem* list)
{
    if (!list)
        return;
    wxString name;
    // The prompt starts with the present name. Cancelling, or confirming that name unchanged,
    // returns before anything is recorded.
    if (!PromptFunctionName(c.Window(), c.Document(), kRenameListPrompt, list->GetFunctionName(), &name, list) ||
        name == list->GetFunctionName())
        return;
    c.design.pushUndo(UndoBitmapListName, list, _("Rename bitmap list"));
    list->SetFunctionName(name);
    // Told after the name was set, so that the tree can show the new one.
    c.Tree()->ItemChanged(list);
    c.design.setModified();
}

const MainMenu& BitmapsMenu()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. It only points at the constant tables above.
    static const MainMenu menu = {&kBitmapsLayout, kBitmapsRows, WXSIZEOF(kBitmapsRows)};
    return menu;
}
