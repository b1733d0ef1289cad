// What the wizards' shape writers (wizard_shapes_<language>.cpp) share: how
// they are called, the user's file as the editor holds it, the button
// handler every shape gets, and whether a refusal names a line.
#pragma once

#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"

#include "consumers/shape_axes.h"

#include <wx/regex.h>

#include <iostream>
#include <string>

// A shape check's self-test breaks one part of it on purpose and must then
// fail (--break=NAME): "noline" takes a refusal that names no line for a
// proper one, "axis" writes the shapes with one axis value dropped (as many
// shapes), "nothing" writes the shapes' files where the check doesn't run
// them (ShapeFileName) or hands the driver no shape to compare, "failing"
// writes one result that fails when it runs, and any other name is the
// writer's or the driver's own (the writers pass it on to the programs they
// write, which read it there).
inline std::string& ShapeBreak()
{
    static std::string name;
    return name;
}

// The name of a shape's file, its tag and extension. With --break=nothing
// the files go where the check doesn't look for them, so that its consumer
// judges nothing; the check must notice that rather than pass.
inline std::string ShapeFileName(const std::string& tag, const std::string& extension)
{
    return (ShapeBreak() == "nothing" ? "unlisted-" : "") + tag + extension;
}

// The directory to write into and whether every wizard is to refuse, from
// "[--skeleton-spelling | --refuse-all] [--break=NAME] DIRECTORY" (the
// options on either side); --skeleton-spelling makes every wizard spell as
// the skeleton does. False, with the usage said, when the arguments are off.
inline bool ReadShapeArguments(int argc, char** argv, const char* tool, std::string* dir, bool* refuseAll)
{
    dir->clear();
    *refuseAll = false;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--skeleton-spelling")
            UseSkeletonSpelling(true);
        else if (arg == "--refuse-all")
            *refuseAll = true;
        else if (arg.rfind("--break=", 0) == 0 && arg.size() > 8)
            ShapeBreak() = arg.substr(8);
        else if (arg.rfind("--", 0) == 0 || !dir->empty())
            ok = false;
        else
            *dir = arg;
    }
    if (ok && !dir->empty())
        return true;
    std::cerr << "usage: " << tool << " [--skeleton-spelling | --refuse-all] [--break=NAME] DIRECTORY\n";
    return false;
}

// The shapes the writer writes: every pair of the axes' values, or with
// --break=axis one value dropped. Empty, with what is missing said, when
// they don't cover every value and pair, so that the check fails.
inline std::vector<std::vector<size_t>> CoveringShapes(const std::vector<size_t>& axes)
{
    std::vector<std::vector<size_t>> shapes = PairwiseShapes(axes);
    if (ShapeBreak() == "axis")
        shapes = ShapesWithAValueDropped(axes, shapes);
    const std::vector<std::string> missing = UncoveredByShapes(axes, shapes);
    for (const std::string& what : missing)
        std::cerr << "FAIL: no shape takes " << what << "\n";
    if (!missing.empty())
        shapes.clear();
    return shapes;
}

// The event-handler wizard's choices for the button's click.
inline HandlerChoices ButtonHandlerChoices(const wxString& className, const wxString& id, const wxString& method)
{
    HandlerChoices choices;
    choices.className = className;
    choices.row = FindControlEvents("wxButton");
    for (const ControlEvent* event : choices.row->Events())
        if (wxString(event->macro) == "EVT_BUTTON")
            choices.event = event;
    choices.controlId = id;
    choices.method = method;
    return choices;
}

// Whether a refusal names a line of the file ("line 12").
inline bool NamesALine(const wxString& message)
{
    if (ShapeBreak() == "noline")
        return true;
    static const wxRegEx line("line [0-9]+");
    return line.Matches(message);
}

// A user's file of one script language as the editor holds it; the
// wizards' lines go in through its insertion, which ends them as the file
// ends its lines.
class EditorShapeFile
{
public:
    EditorShapeFile(const std::string& text, const char* lineEnd) : m_buffer(text) { m_editing.SetLineEnd(lineEnd); }

    SourceLines Lines() const
    {
        SourceLines lines;
        for (int i = 0; i < m_buffer.LineCount(); ++i)
            lines.push_back(wxString::FromUTF8(std::string(LineText(m_buffer, i))));
        return lines;
    }

    // The lines, in their order, before the line with index at.
    void Insert(const SourceLines& lines, int at)
    {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            m_editing.InsertLine(std::string(line->utf8_str()), at);
    }

    // A block in place of the lines it replaces (before `at` when none).
    void Put(const MergeBlock& block)
    {
        if (block.replaced > 0)
            m_editing.ReplaceLines(block.at, block.replaced, BlockText(block.lines));
        else
            Insert(block.lines, block.at);
    }

    void Apply(const MergeResult& result, MarkerFile file)
    {
        for (const MergeBlock* block : BlocksInApplyOrder(result, file))
            Put(*block);
    }

    void Apply(const ClassPlan& plan)
    {
        for (const ClassInsertion& insertion : plan.insertions)
            Insert(insertion.lines, insertion.insertAt);
    }

    const std::string& Text() const { return m_buffer.String(); }

private:
    PlainSourceBuffer m_buffer;
    EditHistory m_history;
    SourceEditing m_editing{m_buffer, m_history};
};
