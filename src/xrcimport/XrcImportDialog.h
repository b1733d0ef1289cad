// The XRC import dialog: lists the dialogs and panels of one XRC file,
// shows the chosen one as the toolkit's own loader builds it from the file
// (so the user sees what the file holds before importing: the pages of a
// notebook, a control the import leaves out) and hands its converted items,
// under the name the user chose, to the command that adds the dialog
// resource. "Preview..." shows the converted items in a test dialog.
// The decisions are the conversion's (XrcConversion.h); the dialog only shows
// and applies them. It stays open after an import, so that several objects
// of one file can be imported in turn; "Leave" closes it.
#pragma once

#include "xrcimport/XrcConversion.h"
#include "xrcimport/XrcLiveBuild.h"
#include "xrcimport/XrcSource.h"

#include <wx/dialog.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <vector>

class ResourceDocument;
class wxChoice;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxXmlResource;

// Adds the dialog resource around root (which it takes) under the name and
// records its undo step.
using XrcImportApply = std::function<void(SizerItem* root, const wxString& functionName)>;

// The preview area: a scrolled window the converted object is shown in.
class XrcPreviewWindow : public wxScrolledWindow
{
public:
    XrcPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

class XrcImportDialog : public wxDialog
{
public:
    // document must be Ok() and hold importable objects; target is the open
    // document, asked whether a name is free. folder is the file's folder,
    // against which the file's relative picture paths are read.
    XrcImportDialog(wxWindow* parent, XrcDocument document, const ResourceDocument& target, XrcImportApply apply,
                    const wxString& folder = wxString());
    ~XrcImportDialog() override;

    // Shows the object of the choice's entry (as a selection does).
    void ShowObject(int index);
    // What "Import panel" does: converts the chosen object afresh, checks
    // the name and hands the items over, then tells what came over. False
    // with a message when nothing was imported.
    bool ImportChosen();
    // What "Preview..." does: shows the chosen object in a test dialog, or
    // the line that describes an object too large to build live.
    void ShowTestDialog();

    wxChoice* ObjectChoice() const;
    wxTextCtrl* NameField() const;
    XrcPreviewWindow* PreviewWindow() const { return m_previewWindow; }
    // The pane under the preview that shows the lines; it scrolls.
    wxTextCtrl* NotesPane() const { return m_previewNotes; }
    // The panel the preview shows, or null: the loader's build of the
    // chosen object, or the converted items when the loader can't build it.
    wxPanel* PreviewPanel() const { return m_previewPanel; }
    // The most controls an object may hold to be built in the preview.
    static constexpr size_t kMaxLivePreviewControls = ::kMaxLivePreviewControls;
    // True when the preview shows the loader's build.
    bool ShowsLoaderBuild() const { return m_loaderBuild; }
    // The lines under the preview: what the toolkit reported while building
    // it, what was left out of the build and why it was not built.
    const std::vector<wxString>& PreviewLines() const { return m_previewLines; }
    // The conversion the preview shows.
    const XrcConversion& Shown() const { return m_shown; }

private:
    void OnChoice(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    XrcConversion ConvertChosen() const;
    void Message(const wxString& text, long icon);
    // Builds the prepared object through the dialog's own loader; null when
    // it must not or could not be built, with the reason in the lines.
    wxPanel* BuildWithLoader(XrcLiveDocument live);
    wxPanel* BuildConverted();

    XrcDocument m_document;
    std::vector<XrcTopObject> m_objects;
    const ResourceDocument& m_target;
    XrcImportApply m_apply;
    XrcImportOptions m_options;
    wxString m_folder;
    XrcPreviewWindow* m_previewWindow = nullptr;
    wxPanel* m_previewPanel = nullptr;
    wxTextCtrl* m_previewNotes = nullptr;
    bool m_loaderBuild = false;
    std::vector<wxString> m_previewLines;
    // The loader of this dialog alone: the process-wide one keeps every
    // file it loaded, and the import must not add to it.
    std::unique_ptr<wxXmlResource> m_loader;
    XrcConversion m_shown;
};

// Registers every XRC handler of the toolkit with resource: those its
// InitAllHandlers adds and those of the aui, ribbon and styled text
// libraries, which it leaves out.
void AddToolkitXrcHandlers(wxXmlResource& resource);

// The import command after its file dialog: reads the file and runs the
// import dialog over parent. A file that cannot be read, or that holds no
// dialog or panel, is refused with a message and no dialog.
void RunXrcImport(wxWindow* parent, const wxString& path, const ResourceDocument& target, XrcImportApply apply);
