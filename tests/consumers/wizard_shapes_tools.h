// What the wizards' shape writers (wizard_shapes_<language>.cpp) share: how
// they are called, the user's file as the editor holds it, the button
// handler every shape gets, and whether a refusal names a line.
#pragma once

#include "editor/SourceEditing.h"
#include "items/ControlEvents.h"
#include "wizards/ClassGenerator.h"
#include "wizards/HandlerMerge.h"
#include "wizards/NameSpelling.h"

#include <wx/regex.h>

#include <iostream>
#include <string>

// The directory to write into and whether every wizard is to refuse, from
// "[--skeleton-spelling | --refuse-all] DIRECTORY" (the options on either
// side); --skeleton-spelling makes every wizard spell as the skeleton does.
// False, with the usage said, when the arguments are off.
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
        else if (arg.rfind("--", 0) == 0 || !dir->empty())
            ok = false;
        else
            *dir = arg;
    }
    if (ok && !dir->empty())
        return true;
    std::cerr << "usage: " << tool << " [--skeleton-spelling | --refuse-all] DIRECTORY\n";
    return false;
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

    void Apply(const MergeResult& result, MarkerFile file)
    {
        for (const MergeBlock* block : BlocksInApplyOrder(result, file))
            Insert(block->lines, block->at);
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
