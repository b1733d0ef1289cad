/*
 * Holds the table that turns a node's three type levels into an editor and a follow-up, and the
 * lookup that walks it. FindEditRule tests the rows from top to bottom and returns the first one
 * whose levels each equal the node's or are kAnyKind. The order therefore decides the result: a
 * narrow row has to stand above a wider one that would match the same node.
 */
#include "app/EditDispatch.h"

#include "items/ItemKinds.h"
#include "model/ItemTypes.h"

const std::vector<EditRule>& EditRules()
{
    // Built at the first call and kept until the program ends, so the references handed out by
    // FindEditRule stay valid.
    static const std::vector<EditRule> rules = {
        // Resources: their own dialog; the document counts as modified
        // whatever the dialog's outcome.
        {desDialog, kAnyKind, kAnyKind, EditOpener::DialogResource, EditFollowUp::None, true},
        {desBitmapList, kAnyKind, kAnyKind, EditOpener::BitmapListResource, EditFollowUp::None, true},
        {desMenuBar, kAnyKind, kAnyKind, EditOpener::MenuBarResource, EditFollowUp::None, true},
        {desToolBar, kAnyKind, kAnyKind, EditOpener::ToolBarResource, EditFollowUp::None, true},
        // Source-file entries: the editor opens later and the document is
        // left as it was.
        {desCppFile, kAnyKind, kAnyKind, EditOpener::CppSource, EditFollowUp::None, false},
        {desCsFile, kAnyKind, kAnyKind, EditOpener::CSharpSource, EditFollowUp::None, false},
        {desPythonFile, kAnyKind, kAnyKind, EditOpener::PythonSource, EditFollowUp::None, false},
        {desPerlFile, kAnyKind, kAnyKind, EditOpener::PerlSource, EditFollowUp::None, false},
        // Dialog elements.
        {desElement, desSpace, kAnyKind, EditOpener::PropertyDialog, EditFollowUp::ResizeSpacer, false},
        {desElement, desControl, desNotebook, EditOpener::PropertyDialog, EditFollowUp::None, true},
        {desElement, desControl, kAnyKind, EditOpener::PropertyDialog, EditFollowUp::RebuildControl, true},
        // Every other element is a sizer.
        {desElement, kAnyKind, kAnyKind, EditOpener::PropertyDialog, EditFollowUp::RelabelAndShowEditor, false},
        {kAnyKind, kAnyKind, kAnyKind, EditOpener::Nothing, EditFollowUp::None, true},
    };
    return rules;
}

// An element with desControl and desNotebook stops at the notebook row and gets no follow-up; with
// another control kind it falls to the next row, which asks for RebuildControl.
const EditRule& FindEditRule(int kind, int subKind, int controlKind)
{
    auto fits = [](int rowValue, int value) { return rowValue == kAnyKind || rowValue == value; };
    for (const EditRule& rule : EditRules())
        if (fits(rule.kind, kind) && fits(rule.subKind, subKind) && fits(rule.controlKind, controlKind))
            return rule;
    // Not reached while the last row is all wildcards; it gives the function a result on every
    // path.
    return EditRules().back();
}
