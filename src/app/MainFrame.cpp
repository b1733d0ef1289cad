#include "app/MainFrame.h"

#include "app/ClipboardFormats.h"
#include "app/CommandIds.h"
#include "app/MenuTables.h"
#include "app/ModelessHelp.h"
#include "app/PanelsmithApp.h"
#include "batch/ProgramFiles.h"
#include "app/ToolkitReference.h"
#include "editor/EditorFrames.h"
#include "model/ResourceDocument.h"
#include "model/ResourceItem.h"
#include "pictures/ProgramBitmaps.h"
#include "views/DialogPreview.h"
#include "views/NodeEditors.h"
#include "views/PreviewActions.h"

#include <wx/html/helpctrl.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <algorithm>

MainFrame* g_mainFrame = nullptr;

bool IsWideScreen(int screenWidth)
{
    return screenWidth > 800;
}

int InitialSashPosition(bool wideScreen)
{
    return wideScreen ? 260 : 180;
}

int SashPositionFor(int wanted, int splitterWidth, int sashSize)
{
    const int roomForTree = splitterWidth - sashSize - kMinimumRightPaneWidth;
    return std::max(kMinimumTreeWidth, std::min(wanted, roomForTree));
}

wxImageList* ResourceTreeImages()
{
    static wxImageList* images = [] {
        auto* list = new wxImageList(kTreeImageSize, kTreeImageSize, true);
        for (int i = 0; i < kTreeImageCount; ++i)
            list->Add(TreeImageBitmap(i));
        return list;
    }();
    return images;
}

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "MyFrame")
{
    // Bound before any window exists, as an event table would be.
    BindEvents();
    SetIcon(ProgramIcon());

    m_help = std::make_unique<ModelessHelpController>(wxHF_DEFAULT_STYLE);
    AddHelpBooks();

    SetMenuBar(CreateMainMenuBar());
    UpdateFileHistoryMenu();
    CreateMainToolBar(this);

    CreateStatusBar(1);
    SetStatusText(_("Welcome to Panelsmith!"));

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3DSASH | wxSP_LIVE_UPDATE, "splitter");
    m_treeCtrl = new DocumentTree(m_splitter, kResourceTreeId, wxDefaultPosition, wxDefaultSize,
                                  wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxSUNKEN_BORDER);
    m_wideScreen = IsWideScreen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
    m_treeCtrl->SetImageList(ResourceTreeImages());
    m_rightPanel = new wxPanel(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER);
    m_splitter->SetMinimumPaneSize(30);
    m_wantedSashPosition = InitialSashPosition(m_wideScreen);
    m_splitter->SplitVertically(m_treeCtrl, m_rightPanel, m_wantedSashPosition);
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, &MainFrame::OnSashMoved, this);
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &MainFrame::OnSashMoved, this);
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_RESIZE, &MainFrame::OnSplitterResize, this);
    m_rightPanel->Bind(wxEVT_SIZE, &MainFrame::OnRightPanelSize, this);

    m_document = std::make_unique<ResourceDocument>();
    CreateNodeEditors();
    m_treeCtrl->Fill(*m_document);
    m_modified = false;
    m_treeCtrl->SelectItem(m_treeCtrl->GetRootItem());
}

void MainFrame::OnSashMoved(wxSplitterEvent& event)
{
    event.Skip();
    // Only a drag sends "changing" before "changed"; the splitter also says
    // "changed" after each resize, which is no wish of the user's.
    if (event.GetEventType() == wxEVT_SPLITTER_SASH_POS_CHANGING) {
        m_draggingSash = true;
    } else if (m_draggingSash) {
        m_draggingSash = false;
        m_wantedSashPosition = event.GetSashPosition();
    }
}

void MainFrame::OnSplitterResize(wxSplitterEvent& event)
{
    // Left alone, the splitter only ever moves the sash left as the window
    // shrinks, and the tree stays narrow when it grows again.
    event.SetSashPosition(SashPositionFor(m_wantedSashPosition, event.GetNewSize(), m_splitter->GetSashSize()));
}

MainFrame::~MainFrame()
{
    g_mainFrame = nullptr;
    // The editor frames' host calls into this frame: no frame opened later
    // may reach it.
    GetEditorFrameHost() = EditorFrameHost();
    m_help.reset();
    SetPreviewActions(m_treeCtrl, nullptr);
    // The tree's nodes point into the document: empty the tree first.
    if (m_treeCtrl) {
        m_treeCtrl->DeleteAllItems();
        m_treeCtrl->Unbind(wxEVT_TREE_DELETE_ITEM, &MainFrame::OnTreeDeleteItem, this);
    }
    m_document.reset();
}

void MainFrame::AddHelpBooks()
{
    // Books are optional files beside the program: a missing one is not
    // worth a message at every start.
    wxArrayString dirs = ProgramFileDirectories();
    wxString languageCode = wxTheApp ? GetAppLanguageCode() : wxString();
    wxString book = FindHelpBook(dirs, HelpBookName(languageCode));
    wxString reference = FindHelpBook(dirs, wxString("wxDocs") + wxFILE_SEP_PATH + "wxdoc.hhp");
    wxLogNull quiet;
    // Without a reference beside the program, the installed one: loaded
    // now, so that the editors' context help finds its index at once.
    wxString error;
    if (reference.empty())
        reference = InstalledReferenceBook(wxTheApp ? wxTheApp->GetAppName() : wxString("Panelsmith"), &error);
    if (!book.empty())
        m_help->AddBook(book, false);
    if (!reference.empty())
        m_help->AddBook(reference, false);
}

ResourceItem* MainFrame::GetSelectedNode() const
{
    wxTreeItemId node = m_treeCtrl->GetSelection();
    if (!node.IsOk())
        return nullptr;
    return ItemOfNode(m_treeCtrl, node);
}

ResourceItem* MainFrame::GetSelectedElement() const
{
    ResourceItem* item = GetSelectedNode();
    return item && item->GetKind() == desElement ? item : nullptr;
}

void MainFrame::UpdatePreviewLayout()
{
    if (!m_previewPanel)
        return;
    m_previewPanel->FitToSizer();
    wxSize size = m_previewPanel->GetSize();
    m_previewWindow->SetVirtualSize(size.x + 20, size.y + 20);
    m_previewWindow->SetScrollRate(10, 10);
    UpdateSelectionMarker();
    SetModified();
}

void MainFrame::ReplaceDocument(std::unique_ptr<ResourceDocument> document)
{
    // The history's steps belong to the document that goes.
    ClearUndoHistory();
    // The selection handlers still see the old document while the root is
    // selected; only then does it go.
    m_treeCtrl->SelectItem(m_treeCtrl->GetRootItem());
    CloseNodeEditors();
    m_editedDialog = nullptr;
    m_editedBitmapList = nullptr;
    m_editedMenuBar = nullptr;
    m_editedToolBar = nullptr;
    m_lastLayoutElement = nullptr;
    m_treeCtrl->DeleteAllItems();
    m_document = std::move(document);
    m_editors->SetDocument(m_document.get());
    m_treeCtrl->Fill(*m_document);
}
