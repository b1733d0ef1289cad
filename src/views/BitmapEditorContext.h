// What the bitmap editor needs of the program around it: recording an undo
// step of a bitmap's pixels, marking the document modified, and the two
// places where it reaches outside the program, the colour dialog and the
// screen. The pane dispatcher supplies the first two from its editor
// context; tests replace all four.
#pragma once

#include "views/EditorContext.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class BitmapItem;
class ResourceDocument;
class wxColourData;
class wxWindow;

class BitmapEditorContext
{
public:
    virtual ~BitmapEditorContext() = default;

    // Records an undo step of the bitmap's content, before it changes.
    virtual void PushBitmapUndo(BitmapItem* bitmap, const wxString& description) = 0;
    // Marks the document modified.
    virtual void SetModified() = 0;
    // The document a typed identifier is checked against; null: only the
    // items below the bitmap's own root.
    virtual const ResourceDocument* Document() const { return nullptr; }

    // Shows the colour dialog for data; true, with data's colour set, when
    // the user confirmed it. By default the toolkit's modal dialog.
    virtual bool AskColour(wxWindow* parent, wxColourData& data);
    // The colour of the screen pixel at a point in screen coordinates. By
    // default read from the screen, which works on X11 only: elsewhere the
    // result may be black.
    virtual wxColour ScreenColourAt(const wxPoint& point);
};

// The context of a bitmap editor on the right-hand panel: undo steps and
// the modified flag go through the editor context the pane dispatcher got.
class PaneBitmapEditorContext : public BitmapEditorContext
{
public:
    explicit PaneBitmapEditorContext(const EditorContext& context) : m_context(context) {}

    void PushBitmapUndo(BitmapItem* bitmap, const wxString& description) override;
    void SetModified() override;
    const ResourceDocument* Document() const override { return m_context.document; }

private:
    EditorContext m_context;
};
