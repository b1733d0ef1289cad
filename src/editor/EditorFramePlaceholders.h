// Stand-ins until the source editor frames exist: empty frames that keep
// the count of open editor frames.
#pragma once

#include <wx/frame.h>

class ResourceDocument;

extern int OpenEditorFrameCount;

class SourceFrame : public wxFrame
{
public:
    SourceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, ResourceDocument* document);
    ~SourceFrame() override;
    void LoadFile(const wxString& sourcePath, const wxString& headerPath);
};

class ScriptFrame : public wxFrame
{
public:
    ScriptFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, ResourceDocument* document, int language, bool fromEntry);
    ~ScriptFrame() override;
    void LoadFile(const wxString& path);
};
