#include "editor/EditHistory.h"

void EditHistory::BeginStep(const CaretState& caretBefore)
{
    if (m_open)
        EndStep();
    m_steps.push_back(EditStep{caretBefore, {}});
    m_open = true;
    m_outside = false;
}

void EditHistory::EndStep()
{
    if (!m_open)
        return;
    m_open = false;
    m_outside = false;
    // A command that changed nothing leaves no step to take back.
    if (!m_steps.empty() && m_steps.back().changes.empty())
        m_steps.pop_back();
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
    if (m_open)
        EndStep();
    if (m_steps.empty())
        return false;
    const EditStep step = std::move(m_steps.back());
    m_steps.pop_back();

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
}
