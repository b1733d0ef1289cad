/*
 * Each opener builds its frame without a parent, loads the file while the frame is still hidden,
 * and leaves showing it or giving it up to one shared helper.
 */
#include "support/EditorFrameSupport.h"

#include "editor/EditorFrames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Takes the load's result rather than the paths, since the two frame types load with different
// arguments.
template <class Frame>
Frame* EditorFrameShownOnScreen(Frame* frame, bool loaded)
{
    if (!loaded) {
        ADD_FAILURE() << "the editor refused the file";
        // Destroy() defers the deletion of a top-level window until its pending events are
        // handled.
        frame->Destroy();
        return nullptr;
    }
    frame->Show();
    // A timeout here fails the test but still returns the frame, so null means only a refused
    // file.
    WaitFor([&] { return frame->IsShownOnScreen(); }, "the editor frame on the screen");
    return frame;
}

}  // namespace

SourceFrame* OpenSourceFrame(ResourceDocument* document, const wxString& title, const wxString& source,
                             const wxString& header, const wxRect& rect)
{
    auto* frame = new SourceFrame(nullptr, wxID_ANY, title, rect.GetPosition(), rect.GetSize(), wxDEFAULT_FRAME_STYLE,
                                  document);
    const bool loaded = frame->LoadFile(source, header);
    return EditorFrameShownOnScreen(frame, loaded);
}

ScriptFrame* OpenScriptFrame(ResourceDocument* document, const wxString& title, const wxString& path, EditorLanguage language,
                             bool projectFile, const wxRect& rect)
{
    auto* frame = new ScriptFrame(nullptr, wxID_ANY, title, rect.GetPosition(), rect.GetSize(), wxDEFAULT_FRAME_STYLE,
                                  document, language, projectFile);
    const bool loaded = frame->LoadFile(path);
    return EditorFrameShownOnScreen(frame, loaded);
}
