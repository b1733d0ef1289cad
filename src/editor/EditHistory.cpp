#include "editor/EditHistory.h"

void EditHistory::BeginStep(const CaretState& caretBefore)
{
    // Inside a group the group's step takes the command's changes.
    if (m_groupDepth > 0 && m_open && !m_outside)
        return;
    if (m_open)
        EndStep();
    m_steps.push_back(EditStep{caretBefore, {}});
    m_open = true;
    m_outside = false;
}

void EditHistory::EndStep()
{
    if (!m_open || m_groupDepth > 0)
        return;
    m_open = false;
    m_outside = false;
    // A command that changed nothing leaves no step to take back.
    if (!m_steps.empty() && m_steps.back().changes.empty())
        m_steps.pop_back();
}

void EditHistory::BeginGroup(const CaretState& caretBefore)
{
    if (m_groupDepth > 0) {
        ++m_groupDepth;
        return;
    }
    if (m_open)
        EndStep();
    m_groupDepth = 1;
    m_steps.push_back(EditStep{caretBefore, {}});
    m_open = true;
    m_outside = false;
}

void EditHistory::EndGroup()
{
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    EndStep();
}

void EditHistory::Record(TextChange change)
{
    // Only into the open step: every command opens its own, so typing the
    // next character never merges into this one.
    if (m_replaying || !m_open || m_steps.empty())
        return;
    m_steps.back().changes.push_back(std::move(change));
}

void EditHistory::RecordOutside(TextChange change, const CaretState& caretBefore)
{
    if (m_replaying)
        return;
    if (!m_open) {
        m_steps.push_back(EditStep{caretBefore, {}});
        m_open = true;
        m_outside = true;
    }
    m_steps.back().changes.push_back(std::move(change));
}

void EditHistory::EndOutsideStep()
{
    if (m_open && m_outside)
        EndStep();
}

void EditHistory::AppendSteps(std::vector<EditStep> steps)
{
    if (m_open)
        EndStep();
    if (m_steps.empty()) {
        m_steps = std::move(steps);
        return;
    }
    m_steps.reserve(m_steps.size() + steps.size());
    for (EditStep& step : steps)
        m_steps.push_back(std::move(step));
}

bool EditHistory::CanUndo() const
{
    return StepCount() > 0;
}

size_t EditHistory::StepCount() const
{
    // An open step still being filled counts once it holds a change.
    if (m_open && !m_steps.empty() && m_steps.back().changes.empty())
        return m_steps.size() - 1;
    return m_steps.size();
}

bool EditHistory::Undo(SourceBuffer& buffer)
{
    // An undo ends whatever is being recorded, a group too.
    m_groupDepth = 0;
    if (m_open)
        EndStep();
    if (m_steps.empty())
        return false;
    const EditStep step = std::move(m_steps.back());
    m_steps.pop_back();
    // A step of the saved text is gone for good.
    if (m_savedCount != kNoSavePoint && m_steps.size() < m_savedCount)
        m_savedCount = kNoSavePoint;

    m_replaying = true;
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) {
        if (it->insertion)
            buffer.Delete(it->pos, static_cast<long>(it->text.size()));
        else
            buffer.Insert(it->pos, it->text);
    }
    m_replaying = false;
    buffer.SetCaret({ClampSpot(buffer, step.caretBefore.anchor), ClampSpot(buffer, step.caretBefore.caret)});
    return true;
}

void EditHistory::Clear()
{
    m_steps.clear();
    m_open = false;
    m_outside = false;
    m_groupDepth = 0;
    m_savedCount = kNoSavePoint;
}

void EditHistory::MarkSaved()
{
    EndOutsideStep();
    m_savedCount = StepCount();
}

bool EditHistory::AtSavePoint() const
{
    return m_savedCount != kNoSavePoint && StepCount() == m_savedCount;
}
