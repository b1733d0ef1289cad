// What the merges into a user's Python file ask of it beyond its markers:
// the indentation of the body their lines join (reading/python/PythonPlaces.h);
// the names they write are Python's speller's (wizards/NameSpelling.h).
#pragma once

#include "reading/python/PythonPlaces.h"
#include "wizards/ClassChoices.h"
#include "wizards/NameSpelling.h"
#include "wizards/WizardMerge.h"

#include <memory>

// The indentation of the lines that go in at a marker's place, as Python
// reads the file: a member of the class `className` that the marker names
// and whose lines hold it (`inMethod` false; a class nested in it ends
// where the member goes), or a statement of the method of that class above
// the marker (`inMethod` true: the constructor's bindings). False with
// *message set (the file, the line and why) when there is no such body
// there.
bool PythonMarkerBody(const MergeTexts& texts, const MarkerPlace& place, const wxString& className, bool inMethod,
                      wxString* indent, wxString* message);

// ---- The class wizard (PlanClass) --------------------------------------------------

// The new class at module level (or in the block of the module its marker
// stands in), whatever the marker's own column: *base its indentation, and
// placed->speller the speller of its place, through which the class's lines
// spell their names (the dialog function's call in
// placed->pythonDialogCall). texts: the target's lines, with the name of
// the generated module (placed->pythonModule). The refusal, or empty.
wxString PlacePythonClass(const MergeTexts& texts, const MarkerPlace& place, ClassChoices* placed, wxString* base);
// Adds the imports the class's names need (the speller's additions) after
// the class's insertion into the same target (the insertions go in one
// after the other): below the class, they count the class's lines; the
// caret stays on the class.
void AddPythonImports(ClassPlan& plan, size_t target, const std::vector<MergeBlock>& imports);
