// The undo list of a source editor: one step per command, each step the
// byte-level insertions and deletions it made and the caret before it.
// A group (a code wizard's run) makes every command inside it one step.
// There is no redo: a step that was taken back is gone. The list knows
// where the text was last saved, so that undoing back to it leaves the
// text unmodified.
#pragma once

#include "editor/SourceBuffer.h"

#include <string>
#include <vector>

struct TextChange
{
    bool insertion = true;
    long pos = 0;
    std::string text;
};

struct EditStep
{
    CaretState caretBefore;
    std::vector<TextChange> changes;
};

class EditHistory
{
public:
    // A command's step: every change recorded until EndStep belongs to it.
    // Opening one ends a step that outside changes began.
    void BeginStep(const CaretState& caretBefore);
    void EndStep();
    bool InStep() const { return m_open && !m_outside; }

    // Every step begun until the matching EndGroup joins one step, which
    // starts with caretBefore. Groups nest; the outermost decides.
    void BeginGroup(const CaretState& caretBefore);
    void EndGroup();

    void Record(TextChange change);
    // A change the editor made by itself (a drop, a middle-click paste): it
    // starts a step of its own unless one is open, which lasts until
    // EndOutsideStep or the next command.
    void RecordOutside(TextChange change, const CaretState& caretBefore);
    void EndOutsideStep();

    // True when a change that the recorder did not make itself is to be
    // recorded as an outside change.
    bool TakesOutsideChanges() const { return !m_replaying && !InStep(); }

    // Steps made elsewhere, each as if its command had recorded it (the
    // changes of a whole replace at once); they follow the newest step.
    void AppendSteps(std::vector<EditStep> steps);

    bool CanUndo() const;
    size_t StepCount() const;
    // Takes the newest step off the list and applies its reverse to buffer,
    // then puts the caret where it stood before the step. False when there
    // was nothing to undo.
    bool Undo(SourceBuffer& buffer);
    // Forgets every step, and the save point with them.
    void Clear();

    // The text as it stands now is the saved one.
    void MarkSaved();
    // The steps are those the text had when it was saved: undoing took back
    // exactly what was done since. False once a step of the saved text has
    // been taken back (there is no redo to reach it again), and after Clear
    // until MarkSaved.
    bool AtSavePoint() const;

private:
    std::vector<EditStep> m_steps;
    bool m_open = false;
    bool m_outside = false;
    bool m_replaying = false;
    int m_groupDepth = 0;
    static constexpr size_t kNoSavePoint = static_cast<size_t>(-1);
    size_t m_savedCount = kNoSavePoint;
};

// Opens a step for the life of the scope.
class EditStepScope
{
public:
    EditStepScope(EditHistory& history, const CaretState& caretBefore) : m_history(history)
    {
        m_history.BeginStep(caretBefore);
    }
    ~EditStepScope() { m_history.EndStep(); }
    EditStepScope(const EditStepScope&) = delete;
    EditStepScope& operator=(const EditStepScope&) = delete;

private:
    EditHistory& m_history;
};
