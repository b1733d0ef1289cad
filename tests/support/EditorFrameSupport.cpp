#include "support/EditorFrameSupport.h"

#include "editor/EditorFrames.h"
#include "support/TestSupport.h"

namespace {

template <class Frame>
Frame* EditorFrameShownOnScreen(Frame* frame)
{
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); }, "the editor frame on the screen");
    return frame;
}

}  // namespace

SourceFrame* OpenSourceFrame(ResourceDocument* document, const wxString& title, const wxString& source,
                             const wxString& header, const wxRect& rect)
{
    auto* frame = new SourceFrame(nullptr, wxID_ANY, title, rect.GetPosition(), rect.GetSize(), wxDEFAULT_FRAME_STYLE,
                                  document);
    frame->LoadFile(source, header);
    return EditorFrameShownOnScreen(frame);
}

ScriptFrame* OpenScriptFrame(ResourceDocument* document, const wxString& title, const wxString& path, EditorLanguage language,
                             bool projectFile, const wxRect& rect)
{
    auto* frame = new ScriptFrame(nullptr, wxID_ANY, title, rect.GetPosition(), rect.GetSize(), wxDEFAULT_FRAME_STYLE,
                                  document, language, projectFile);
    frame->LoadFile(path);
    return EditorFrameShownOnScreen(frame);
}
