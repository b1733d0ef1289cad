#include "editor/EditorFramePlaceholders.h"

int OpenEditorFrameCount = 0;

SourceFrame::SourceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, ResourceDocument*)
    : wxFrame(parent, id, title, pos, size, style)
{
    ++OpenEditorFrameCount;
}

SourceFrame::~SourceFrame()
{
    --OpenEditorFrameCount;
}

void SourceFrame::LoadFile(const wxString&, const wxString&) {}

ScriptFrame::ScriptFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, ResourceDocument*, int, bool)
    : wxFrame(parent, id, title, pos, size, style)
{
    ++OpenEditorFrameCount;
}

ScriptFrame::~ScriptFrame()
{
    --OpenEditorFrameCount;
}

void ScriptFrame::LoadFile(const wxString&) {}
