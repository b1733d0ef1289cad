#include "xrcimport/XrcImportDialog.h"

#include "items/SizerItem.h"
#include "layouts/LayoutIds.h"
#include "layouts/XrcImportLayout.h"
#include "model/ResourceDocument.h"
#include "xrcimport/XrcLiveBuild.h"
#include "xrcimport/XrcNames.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xh_styledtextctrl.h>
#include <wx/xrc/xmlres.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace {

const wxSize kPreviewSize(550, 350);
const int kScrollUnit = 10;
// The most lines under the preview; the rest are counted.
const size_t kMaxPreviewLines = 12;
// The lines the notes pane shows at once; it scrolls for more.
const int kVisibleNoteLines = 5;
// The pixels the pane's frame takes above and below its lines.
const int kNotesFrame = 4;
// A line longer than this (a message quoting a huge text) is cut short.
const size_t kMaxNoteLength = 2000;

// While the loader builds a preview, what the toolkit reports (its log
// messages and its assertions, which would otherwise open a box each)
// becomes lines under the preview.
class LoaderBuildCapture : public wxLog
{
public:
    explicit LoaderBuildCapture(std::vector<wxString>& lines) : m_lines(lines)
    {
        s_lines = &lines;
        m_previousLog = wxLog::SetActiveTarget(this);
        m_previousAssert = wxSetAssertHandler(&LoaderBuildCapture::OnAssert);
    }
    ~LoaderBuildCapture() override
    {
        wxSetAssertHandler(m_previousAssert);
        wxLog::SetActiveTarget(m_previousLog);
        s_lines = nullptr;
    }
    LoaderBuildCapture(const LoaderBuildCapture&) = delete;
    LoaderBuildCapture& operator=(const LoaderBuildCapture&) = delete;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            m_lines.push_back(message);
    }

private:
    static void OnAssert(const wxString&, int, const wxString&, const wxString& condition, const wxString& message)
    {
        if (s_lines)
            s_lines->push_back(wxString::Format(_("The toolkit objected: %s"), message.empty() ? condition : message));
    }

    static std::vector<wxString>* s_lines;
    std::vector<wxString>& m_lines;
    wxLog* m_previousLog = nullptr;
    wxAssertHandler_t m_previousAssert = nullptr;
};

std::vector<wxString>* LoaderBuildCapture::s_lines = nullptr;

// The lines as one text, the same line once, at most kMaxPreviewLines.
wxString PreviewLinesText(const std::vector<wxString>& lines)
{
    wxString text;
    std::vector<wxString> shown;
    size_t more = 0;
    for (const wxString& line : lines) {
        if (std::find(shown.begin(), shown.end(), line) != shown.end())
            continue;
        if (shown.size() == kMaxPreviewLines) {
            ++more;
            continue;
        }
        shown.push_back(line);
        text << (text.empty() ? "" : "\n")
             << (line.length() > kMaxNoteLength ? line.Left(kMaxNoteLength - 3) + "..." : line);
    }
    if (more > 0)
        text << "\n" << wxString::Format(_("... and %d more."), static_cast<int>(more));
    return text;
}

// An entry of the object list: the name, or the class and position of an
// object without one.
wxString EntryText(const XrcTopObject& object, size_t index)
{
    if (!object.name.empty())
        return object.name;
    return wxString::Format(_("(%s without a name, #%d)"), object.className, static_cast<int>(index + 1));
}

}  // namespace

XrcPreviewWindow::XrcPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxScrolledWindow(parent, id, pos, size, style, "panel")
{
#ifdef __WXGTK3__
    // GTK's overlay scroll bars show only while the pointer moves over the
    // pane itself, and the previewed object covers all of it; its controls
    // (text fields, lists, trees) take the mouse wheel for themselves. So a
    // dialog taller than the pane lost its bottom buttons: the pane keeps
    // classic scroll bars, always there to drag.
    auto* widget = static_cast<GtkWidget*>(GetHandle());
    if (widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
#endif
}

XrcImportDialog::XrcImportDialog(wxWindow* parent, XrcDocument document, const ResourceDocument& target,
                                 XrcImportApply apply, const wxString& folder)
    : wxDialog(parent, wxID_ANY, _("Import XML"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_document(std::move(document)), m_target(target), m_apply(std::move(apply)), m_folder(folder)
{
    m_objects = m_document.ImportableObjects();
    m_previewWindow = new XrcPreviewWindow(this, ID_IMPORT_PREVIEW, wxDefaultPosition, kPreviewSize,
                                           wxHSCROLL | wxVSCROLL);
    // The notes have a pane of their own that wraps and scrolls them, so
    // that every line can be read whole however large the preview is.
    m_previewNotes = new wxTextCtrl(this, ID_IMPORT_NOTES, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP | wxVSCROLL);
    // As high as the lines and the pane's frame, so that no line shows cut.
    m_previewNotes->SetInitialSize(
        wxSize(kPreviewSize.x, m_previewNotes->GetCharHeight() * kVisibleNoteLines + kNotesFrame));
    XrcImportDialogFunc(this, true, true);
    Centre(wxBOTH);
    // Dialog units of the imported sizes become pixels of this font.
    m_options.dialogUnits = ConvertDialogToPixels(wxSize(4, 8));
    wxChoice* choice = ObjectChoice();
    for (size_t i = 0; i < m_objects.size(); ++i)
        choice->Append(EntryText(m_objects[i], i));

    Bind(wxEVT_CHOICE, &XrcImportDialog::OnChoice, this, ID_IMPORT_OBJECT);
    Bind(wxEVT_BUTTON, &XrcImportDialog::OnPreview, this, ID_IMPORT_SHOW);
    Bind(wxEVT_BUTTON, &XrcImportDialog::OnImport, this, ID_IMPORT_PANEL);
}

XrcImportDialog::~XrcImportDialog() = default;

wxChoice* XrcImportDialog::ObjectChoice() const
{
    return static_cast<wxChoice*>(FindWindow(ID_IMPORT_OBJECT));
}

wxTextCtrl* XrcImportDialog::NameField() const
{
    return static_cast<wxTextCtrl*>(FindWindow(ID_IMPORT_NAME));
}

void XrcImportDialog::Message(const wxString& text, long icon)
{
    wxMessageDialog box(this, text, _("Import XML"), wxOK | icon);
    box.ShowModal();
}

XrcConversion XrcImportDialog::ConvertChosen() const
{
    const int chosen = ObjectChoice()->GetSelection();
    if (chosen == wxNOT_FOUND || static_cast<size_t>(chosen) >= m_objects.size()) {
        XrcConversion none;
        none.refusal = _("No dialog selected or the dialog is malformed.");
        return none;
    }
    return ConvertXrcObject(m_document, m_objects[chosen].node, m_options);
}

wxPanel* XrcImportDialog::BuildWithLoader(XrcLiveDocument live)
{
    m_previewLines = live.leftOut;
    if (!live.document) {
        m_previewLines.push_back(_("The toolkit does not build this object: ") + live.refusal);
        return nullptr;
    }
    // A subclass names a class of the file's program, which this one lacks;
    // paths are the file's own, with no variables of this session in them.
    m_loader = std::make_unique<wxXmlResource>(wxXRC_USE_LOCALE | wxXRC_NO_SUBCLASSING | wxXRC_NO_RELOADING);
    AddToolkitXrcHandlers(*m_loader);
    wxPanel* panel = nullptr;
    {
        LoaderBuildCapture capture(m_previewLines);
        if (m_loader->LoadDocument(live.document.release(), "preview"))
            panel = m_loader->LoadPanel(m_previewWindow, live.name);
        if (panel && panel->GetSizer())
            panel->GetSizer()->SetSizeHints(panel);
    }
    if (!panel)
        m_previewLines.push_back(_("The toolkit could not build this object."));
    return panel;
}

wxPanel* XrcImportDialog::BuildConverted()
{
    auto* panel = new wxPanel(m_previewWindow, wxID_ANY);
    wxSizer* sizer = nullptr;
    if (m_shown.root) {
        m_previewLines.push_back(_("Shown as it will be imported."));
        sizer = m_shown.root->CreatePreview(panel, nullptr, false, true);
    } else {
        sizer = new wxBoxSizer(wxVERTICAL);
        auto* why = new wxStaticText(panel, wxID_ANY, m_shown.refusal);
        why->Wrap(kPreviewSize.x - 40);
        sizer->Add(why, 0, wxALL, 10);
    }
    if (sizer) {
        panel->SetSizer(sizer);
        sizer->SetSizeHints(panel);
    }
    return panel;
}

void XrcImportDialog::ShowObject(int index)
{
    ObjectChoice()->SetSelection(index);
    // The old preview goes first. The converted one was built as a
    // throwaway copy: no item refers to its windows.
    if (m_previewPanel) {
        m_previewPanel->Destroy();
        m_previewPanel = nullptr;
    }
    m_previewWindow->Scroll(0, 0);
    m_previewWindow->SetScrollbars(kScrollUnit, kScrollUnit, 0, 0, 0, 0);
    m_shown = ConvertChosen();

    // An object that would keep the window system busy for seconds (many
    // controls, or a long text), in either build, is described, not built.
    XrcLiveDocument live = PrepareLiveBuild(m_document, m_objects[index].node, m_folder);
    const bool tooLarge = live.tooLarge;
    if (tooLarge) {
        m_previewLines.clear();
        m_previewLines.push_back(live.refusal);
        m_previewPanel = new wxPanel(m_previewWindow, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
        m_loaderBuild = false;
    } else {
        m_previewPanel = BuildWithLoader(std::move(live));
        m_loaderBuild = m_previewPanel != nullptr;
        if (!m_previewPanel)
            m_previewPanel = BuildConverted();
    }
    // What the import will make of it, below what the toolkit said.
    if (!m_shown.root && (m_loaderBuild || tooLarge))
        m_previewLines.push_back(_("It cannot be imported: ") + m_shown.refusal);
    for (const XrcNote& note : m_shown.notes)
        m_previewLines.push_back(wxString::Format(_("The import leaves out or changes %s: %s"), note.where, note.what));
    m_previewPanel->Move(0, 0);
    const wxSize size = m_previewPanel->GetSize();
    m_previewNotes->ChangeValue(PreviewLinesText(m_previewLines));
    m_previewNotes->ShowPosition(0);
    m_previewWindow->SetScrollbars(kScrollUnit, kScrollUnit, size.x / kScrollUnit + 4, size.y / kScrollUnit + 4, 0, 0);

    // The object's own name when it can name a dialog; a name of another
    // object must not stay behind.
    const wxString& name = m_objects[index].name;
    NameField()->ChangeValue(IsImportableName(name, CodeNameKind::FunctionName) ? name : wxString());
}

void XrcImportDialog::OnChoice(wxCommandEvent& event)
{
    ShowObject(event.GetSelection());
}

void XrcImportDialog::ShowTestDialog()
{
    XrcConversion conversion = ConvertChosen();
    if (!conversion.root)
        return;
    // The test dialog builds the same controls and texts as the preview
    // would: an object the preview describes instead of building it is
    // described here too, with the same line.
    const XrcLiveDocument live =
        PrepareLiveBuild(m_document, m_objects[ObjectChoice()->GetSelection()].node, m_folder);
    if (live.tooLarge) {
        Message(live.refusal, wxICON_INFORMATION);
        return;
    }
    wxDialog test(this, wxID_ANY, _("Test dialog"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    wxSizer* sizer = conversion.root->CreatePreview(&test, nullptr, false, true);
    if (sizer) {
        test.SetSizer(sizer, true);
        test.SetAutoLayout(true);
        sizer->Fit(&test);
    }
    test.Centre(wxBOTH);
    test.ShowModal();
}

void XrcImportDialog::OnPreview(wxCommandEvent&)
{
    ShowTestDialog();
}

bool XrcImportDialog::ImportChosen()
{
    XrcConversion conversion = ConvertChosen();
    if (!conversion.root) {
        Message(conversion.refusal, wxICON_EXCLAMATION);
        return false;
    }
    const wxString name = NameField()->GetValue();
    if (const wxString fault = IdentifierFault(name, CodeNameKind::FunctionName); !fault.empty()) {
        Message(fault, wxICON_EXCLAMATION);
        NameField()->SetFocus();
        return false;
    }
    if (!m_target.IsFunctionNameFree(name)) {
        Message(_("Dialog name already in use, choose a different one."), wxICON_EXCLAMATION);
        NameField()->SetFocus();
        return false;
    }
    const wxString summary = XrcImportSummary(name, conversion);
    m_apply(conversion.root.release(), name);
    Message(summary, wxICON_INFORMATION);
    return true;
}

void XrcImportDialog::OnImport(wxCommandEvent&)
{
    ImportChosen();
}

void AddToolkitXrcHandlers(wxXmlResource& resource)
{
    resource.InitAllHandlers();
    resource.AddHandler(new wxAuiXmlHandler);
    resource.AddHandler(new wxAuiToolBarXmlHandler);
    resource.AddHandler(new wxRibbonXmlHandler);
    resource.AddHandler(new wxStyledTextCtrlXmlHandler);
}

void RunXrcImport(wxWindow* parent, const wxString& path, const ResourceDocument& target, XrcImportApply apply)
{
    XrcDocument document = XrcDocument::FromFile(path);
    wxString problem = document.Error();
    if (document.Ok() && document.ImportableObjects().empty())
        problem = _("The file holds no dialog or panel to import.");
    if (!problem.empty()) {
        wxMessageDialog box(parent, problem, _("Import XML"), wxOK | wxICON_EXCLAMATION);
        box.ShowModal();
        return;
    }
    XrcImportDialog dialog(parent, std::move(document), target, std::move(apply), wxFileName(path).GetPath());
    dialog.ShowModal();
}
