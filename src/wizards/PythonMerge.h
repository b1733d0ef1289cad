// What the merges into a user's Python file ask of it beyond its markers:
// the indentation of the body their lines join, and how the file reaches
// the names of the module the program generates (reading/PythonPlaces.h).
#pragma once

#include "reading/PythonPlaces.h"
#include "wizards/ClassGenerator.h"
#include "wizards/WizardMerge.h"

// The indentation of the lines that go in at a marker's place, as Python
// reads the file: a member of the class `className` that the marker names
// and whose lines hold it (`inMethod` false; a class nested in it ends
// where the member goes), or a statement of the method of that class above
// the marker (`inMethod` true: the constructor's bindings; *function its
// head's line). False with *message set (the file, the line and why) when
// there is no such body there.
bool PythonMarkerBody(const MergeTexts& texts, const MarkerPlace& place, const wxString& className, bool inMethod,
                      wxString* indent, wxString* message, int* function = nullptr);

// A name of the generated module (an identifier, a dialog function) as the
// file's code written at `place` reaches it: "ID_BUY" (imported by name or
// with all the module's names), its alias, or "ui.ID_BUY" (the module
// imported as ui). When the file imports only other names from the module,
// the name as it stands and in *added the line that imports it too, for
// the index *addedAt (below that import statement, at its indentation). A
// file that imports the module in none of these ways gets the name as it
// stands: it may reach it through a module of its own. But a file whose
// imports of the module don't reach the place (another function's, one
// under "if TYPE_CHECKING:") gets *refusal (the file, the line, why).
wxString PythonGeneratedName(const MergeTexts& texts, const wxString& name, const PythonCodePlace& place,
                             wxString* added, int* addedAt, wxString* refusal);

// ---- The class wizard (PlanClass) --------------------------------------------------

// The new class at module level (or in the block of the module its marker
// stands in), whatever the marker's own column: *base its indentation; its
// dialog function called as the file reaches the generated module
// (placed->pythonDialogCall), with *import the line that imports it by
// name when the file lists the module's names. The refusal, or empty.
wxString PlacePythonClass(const ClassTarget& target, const MarkerPlace& place, ClassChoices* placed, wxString* base,
                          ClassInsertion* import);
// Adds that import after the class's insertion into the same target (the
// insertions go in one after the other): below the class, it counts the
// class's lines; the caret stays on the class.
void AddPythonImport(ClassPlan& plan, size_t target, ClassInsertion import);
