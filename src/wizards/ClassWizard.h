// The "Add class" command of the editor frames: runs the class wizard for
// the frame's file (the C++ header and source, or the script) and inserts
// the planned class into the editors. It is the run function of the class
// wizard's row (EditorWizards.h, set by ConnectCodeWizards).
#pragma once

#include "wizards/ClassGenerator.h"

#include <vector>

struct EditorCommandContext;
class SourceEditor;

void RunClassWizard(EditorCommandContext& context);

// Inserts the plan's lines into the editors (one per target of the plan):
// each line one undo step, the last line first at the insertion index so
// that every index stays valid, each editor finished (scroll bars, repaint,
// caret on the class line) before the next begins. Nothing for a refused
// plan.
void ApplyClassPlan(const ClassPlan& plan, const std::vector<SourceEditor*>& editors);
