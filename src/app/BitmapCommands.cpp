// Commands on bitmap lists and bitmaps: add and rename lists, add bitmaps
// (empty, from a file, from the clipboard), save, replace, resize, mirror
// and rotate a bitmap, and choose the bitmap editor's tool and colour.
#include "app/BitmapResize.h"
#include "app/ClipboardFormats.h"
#include "app/CommandIds.h"
#include "app/FunctionNamePrompt.h"
#include "app/MainFrame.h"
#include "imageimport/ImageImport.h"
#include "items/BitmapItem.h"
#include "items/BitmapListItem.h"
#include "model/AtomicFile.h"
#include "model/ResourceDocument.h"
#include "views/BitmapEditor.h"
#include "views/NodeEditors.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <algorithm>

// Shared by Replace and Add from file: AskForImage starts its dialog here and stores the folder of
// the file chosen last. Empty until the first choice.
wxString MainFrame::s_imageDirectory;

namespace {

// The texts are only marked for translation here, since this table is built before a language can
// be loaded; they need translating when shown.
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

// Descriptions and patterns alternate, parted by "|", and each description needs its pattern. A
// translation must keep this structure, because AskForImage hands the translated string to the
// file dialog.
const char* const kImageFilter = wxTRANSLATE(
    "All files (*.*)|*.*|PNG image (*.png)|*.png|BMP image (*.bmp)|*.bmp|PCX image (*.pcx)|*.pcx|"
    "TIFF image (*.tiff)|*.tiff|JPG image (*.jpg)|*.jpg|XPM image (*.xpm)|*.xpm|IFF image (*.iff)|*.iff|"
    "ICO image (*.ico)|*.ico|GIF image (*.gif)|*.gif");

// The largest size the resize dialog offers when the bitmap is smaller.
const int kResizeLimit = 64;

// Null when there is no such pane as well as when the pane is of another type, so callers test
// just this one result.
BitmapEditor* BitmapEditorOf(const NodeEditors& editors)
{
    return dynamic_cast<BitmapEditor*>(editors.Pane(NodeEditorKind::BitmapEditor));
}

// The open-image dialog of Replace and Add from file: false when cancelled
// or, after saying why, when the file holds no image Panelsmith can read.
bool AskForImage(wxWindow* parent, wxString& directory, wxImage* image)
{
    wxFileDialog dialog(parent, _("Open image file"), directory, wxString(), wxGetTranslation(kImageFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Index 0 is the "All files" pair at the head of kImageFilter; moving that pair changes what
    // the dialog starts with.
    dialog.SetFilterIndex(0);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Stored before the file is read, so that after an unreadable image the next dialog still
    // opens in the same folder. The volume flag keeps the drive on Windows: "C:\pics\a.png" gives
    // "C:\pics".
    directory = wxFileName(dialog.GetPath()).GetPath(wxPATH_GET_VOLUME);
    wxString error;
    if (!ReadImageFile(dialog.GetPath(), image, &error)) {
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, parent);
        return false;
    }
    return true;
}

}  // namespace

// Builds the dialog on the stack; its controls are children that go with it, so the spin values
// are read before the function returns. On Cancel, size is left untouched.
bool AskForBitmapSize(wxWindow* parent, const wxSize& current, wxSize* size)
{
    wxDialog dialog(parent, wxID_ANY, _("Resize bitmap"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, &dialog, _("New size"));
    // Two columns with gaps of 3 pixels: cells fill row by row, so each label must be added right
    // before its control.
    auto* grid = new wxFlexGridSizer(2, 3, 3);
    // The range always holds the current size, so OK without a change never
    // shrinks a large bitmap.
    auto makeSpin = [&](int value) {
        // A width of 16 gives the range 2 to 64, a width of 200 gives 2 to 200. With wrapping on,
        // a step up from the maximum lands on 2.
        const int maximum = std::max(kResizeLimit, value);
        // At least 80 pixels wide, and wide enough for the GTK spin buttons.
        auto* spin = new wxSpinCtrl(&dialog, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                                    wxDefaultSize, wxSP_ARROW_KEYS | wxSP_WRAP, 2, maximum, value);
        spin->SetMinSize(wxSize(std::max(80, spin->GetBestSize().x), -1));
        return spin;
    };
    // The creation order of the controls is also their tab order: width, then height.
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
    // Fits the dialog to its finished contents, so it comes after the last Add and before
    // centring, which needs the final size.
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *size = wxSize(width->GetValue(), height->GetValue());
    return true;
}

// ---- Bitmap lists ----------------------------------------------------------------

void MainFrame::OnAddBitmapList(wxCommandEvent&)
{
    wxString name;
    if (!PromptFunctionName(this, *m_document, kAddListPrompt, "MyBitmapsFunc", &name))
        return;
    // A null list means nothing was added, so neither an undo step nor the modified flag may
    // follow.
    BitmapListResourceItem* list = m_document->AddBitmapList(name, m_treeCtrl);
    if (!list)
        return;
    PushUndo(UndoBitmapListAdded, list, _("Add bitmap list"));
    ShowNodeEditor();
    SetModified();
}

// With anything but a bitmap list selected the cast yields null, which EditBitmapListResource
// ignores.
void MainFrame::OnRenameBitmapList(wxCommandEvent&)
{
    EditBitmapListResource(dynamic_cast<BitmapListResourceItem*>(GetSelectedNode()));
}

void MainFrame::EditBitmapListResource(BitmapListResourceItem* list)
{
    if (!list)
        return;
    wxString name;
    // The name is compared only after the prompt succeeded. An unchanged name ends here, so that
    // it leaves no undo step and does not mark the document modified.
    if (!PromptFunctionName(this, *m_document, kRenameListPrompt, list->GetFunctionName(), &name, list) ||
        name == list->GetFunctionName())
        return;
    // Pushed while the list still has its old name; the tree label is refreshed only after the new
    // one is set.
    PushUndo(UndoBitmapListName, list, _("Rename bitmap list"));
    list->SetFunctionName(name);
    list->UpdateTreeLabel(m_treeCtrl);
    SetModified();
}

// ---- Adding bitmaps ----------------------------------------------------------------

namespace {

// Appends a bitmap holding image to the selected list, as one undo step.
void AddBitmapToSelectedList(MainFrame& frame, const wxImage& image)
{
    // Both tests stand before the new item is created, so a wrong selection or an invalid image
    // leaves nothing to clean up.
    auto* list = dynamic_cast<BitmapListResourceItem*>(frame.GetSelectedNode());
    if (!list || !image.IsOk())
        return;
    auto* bitmap = new BitmapItem("Bitmap", list);
    bitmap->SetImage(image);
    list->InsertChildInTree(bitmap, frame.m_treeCtrl, -1, nullptr);
    // For an added item the undo step follows the insertion, unlike the content changes below,
    // which push theirs first: here the step refers to an item that already has its place in the
    // list.
    frame.PushUndo(UndoBitmapAdded, bitmap, _("Add bitmap"));
    frame.SetModified();
}

bool SelectedIsBitmapList(const MainFrame& frame)
{
    return dynamic_cast<BitmapListResourceItem*>(frame.GetSelectedNode()) != nullptr;
}

}  // namespace

void MainFrame::OnAddBitmap(wxCommandEvent&)
{
    // Goes through the same path as loaded images, so a wrong selection is caught in
    // AddBitmapToSelectedList.
    wxImage image(16, 15, true);  // black, no mask
    AddBitmapToSelectedList(*this, image);
}

void MainFrame::OnAddBitmapFromFile(wxCommandEvent&)
{
    // Tested before the dialog opens, so that the user is not asked for a file that no list could
    // take.
    if (!SelectedIsBitmapList(*this))
        return;
    wxImage image;
    if (AskForImage(this, s_imageDirectory, &image))
        AddBitmapToSelectedList(*this, image);
}

void MainFrame::OnAddBitmapFromClipboard(wxCommandEvent&)
{
    // Spares the clipboard read when no list is selected; a clipboard without a readable image
    // ends the command silently.
    if (!SelectedIsBitmapList(*this))
        return;
    wxImage image;
    if (ReadClipboardImage(&image))
        AddBitmapToSelectedList(*this, image);
}

// ---- One bitmap --------------------------------------------------------------------

void MainFrame::OnSaveBitmap(wxCommandEvent&)
{
    auto* bitmap = dynamic_cast<BitmapItem*>(GetSelectedNode());
    if (!bitmap)
        return;
    wxFileDialog dialog(this, _("Save image"), wxString(), wxString(), _("PNG image (*.png)|*.png"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // PNG whatever the extension; written safely, and a failure is said.
    wxMemoryOutputStream png;
    wxString error;
    bool encoded;
    {
        // Silences wxWidgets' own log messages during the encoding only; the block ends before the
        // file is written, so later messages show again. A failure is reported once, by the
        // message box below.
        wxLogNull quiet;
        encoded = bitmap->GetImage().SaveFile(png, wxBITMAP_TYPE_PNG);
    }
    // The PNG is first built whole in memory, so a failed encoding never touches the chosen file.
    // In that case the bytes are not used.
    std::string bytes(png.GetLength(), '\0');
    if (encoded)
        png.CopyTo(&bytes[0], bytes.size());
    if (!encoded)
        error = _("The image could not be encoded as PNG.");
    // The order matters: after a failed encoding the write is skipped and error keeps the text set
    // just above; otherwise the message comes from WriteFileSafely.
    if (!encoded || !WriteFileSafely(dialog.GetPath(), bytes, &error))
        wxMessageBox(error, "Panelsmith", wxOK | wxICON_ERROR, this);
}

void MainFrame::OnReplaceBitmap(wxCommandEvent&)
{
    // Both the editor and the bitmap are needed: the item receives the new image and the editor
    // has to show it.
    BitmapEditor* editor = BitmapEditorOf(*m_editors);
    auto* bitmap = dynamic_cast<BitmapItem*>(GetSelectedNode());
    if (!editor || !bitmap)
        return;
    wxImage image;
    if (!AskForImage(this, s_imageDirectory, &image))
        return;
    // Pushed after the file was read, so a cancelled or failed choice leaves no undo step, and
    // before SetImage, while the item still holds the old image.
    PushUndo(UndoBitmapContent, bitmap, _("Replace bitmap"));
    bitmap->SetImage(image);
    SetModified();
    // The image was changed in the item, behind the editor's back, so the editor is given the item
    // again.
    editor->SetBitmapItem(bitmap);
}

void MainFrame::OnResizeBitmap(wxCommandEvent&)
{
    BitmapEditor* editor = BitmapEditorOf(*m_editors);
    auto* bitmap = dynamic_cast<BitmapItem*>(GetSelectedNode());
    if (!editor || !bitmap || !editor->GetImage())
        return;
    // A reference to the editor's own image, not a copy. Scale makes a separate image from it
    // before SetImage replaces the original.
    const wxImage& image = *editor->GetImage();
    wxSize size;
    if (!AskForBitmapSize(this, image.GetSize(), &size))
        return;
    PushUndo(UndoBitmapContent, bitmap, _("Resize bitmap"));
    // Scale stretches the picture to the new size instead of cropping or padding it: 16 by 15
    // taken to 32 by 30 doubles both sides. The change goes in through the editor, not through the
    // item as in OnReplaceBitmap.
    editor->SetImage(image.Scale(size.x, size.y));
    SetModified();
}

namespace {

// Ties a command identifier to its undo text and to the editor method that does the work, so all
// four transforms share one sequence in ApplyTransform.
struct BitmapTransform
{
    int id;
    const char* undoText;
    void (BitmapEditor::*apply)();
};

const BitmapTransform kTransforms[] = {
    {CmdMirrorHorizontally, wxTRANSLATE("Mirror bitmap horizontally"), &BitmapEditor::MirrorHorizontally},
    {CmdMirrorVertically, wxTRANSLATE("Mirror bitmap vertically"), &BitmapEditor::MirrorVertically},
    {CmdRotateClockwise, wxTRANSLATE("Rotate bitmap clockwise"), &BitmapEditor::RotateClockwise},
    {CmdRotateCounterClockwise, wxTRANSLATE("Rotate bitmap counter-clockwise"),
     &BitmapEditor::RotateCounterClockwise},
};

// Looks the identifier up in kTransforms; one without a row changes nothing and records nothing.
// The editor may be null, since the handlers pass on the result of BitmapEditorOf unchecked.
void ApplyTransform(MainFrame& frame, BitmapEditor* editor, int id)
{
    auto* bitmap = dynamic_cast<BitmapItem*>(frame.GetSelectedNode());
    if (!editor || !bitmap)
        return;
    for (const BitmapTransform& transform : kTransforms)
        if (transform.id == id) {
            // The text was only marked in the table, so it is translated here. The step is pushed
            // before the method changes the pixels.
            frame.PushUndo(UndoBitmapContent, bitmap, wxGetTranslation(transform.undoText));
            (editor->*transform.apply)();
            frame.SetModified();
            return;
        }
}

}  // namespace

void MainFrame::OnMirrorHorizontally(wxCommandEvent&)
{
    ApplyTransform(*this, BitmapEditorOf(*m_editors), CmdMirrorHorizontally);
}

void MainFrame::OnMirrorVertically(wxCommandEvent&)
{
    ApplyTransform(*this, BitmapEditorOf(*m_editors), CmdMirrorVertically);
}

void MainFrame::OnRotateClockwise(wxCommandEvent&)
{
    ApplyTransform(*this, BitmapEditorOf(*m_editors), CmdRotateClockwise);
}

void MainFrame::OnRotateCounterClockwise(wxCommandEvent&)
{
    ApplyTransform(*this, BitmapEditorOf(*m_editors), CmdRotateCounterClockwise);
}

// ---- The editor's tools ------------------------------------------------------------

namespace {

// Without a bitmap editor the command does nothing. Choosing a tool changes no bitmap, so there is
// no undo step and no modified flag.
void SetEditorTool(const NodeEditors& editors, int tool)
{
    if (BitmapEditor* editor = BitmapEditorOf(editors))
        editor->SetTool(tool);
}

}  // namespace

void MainFrame::OnToolPencil(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_PENCIL);
}

void MainFrame::OnToolLine(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_LINE);
}

void MainFrame::OnToolRectangle(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_RECTANGLE);
}

void MainFrame::OnToolFilledRectangle(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_FILLED_RECTANGLE);
}

void MainFrame::OnToolPlainRectangle(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_PLAIN_RECTANGLE);
}

void MainFrame::OnToolSelectArea(wxCommandEvent&)
{
    SetEditorTool(*m_editors, BitmapEditor::TOOL_SELECT);
}

// Only starts the pick in the editor; nothing is recorded at this point.
void MainFrame::OnPickColour(wxCommandEvent&)
{
    if (BitmapEditor* editor = BitmapEditorOf(*m_editors))
        editor->StartColourPick();
}

void MainFrame::OnChooseColour(wxCommandEvent&)
{
    if (BitmapEditor* editor = BitmapEditorOf(*m_editors))
        editor->ChooseColour();
}
