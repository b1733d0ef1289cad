// What the merges into a user's Python file ask of it beyond its markers:
// the indentation of the body their lines join, and how the file reaches
// the names of the module the program generates (reading/PythonPlaces.h).
#pragma once

#include "wizards/ClassGenerator.h"
#include "wizards/WizardMerge.h"

// The indentation of the lines that go in at a marker's place, as Python
// reads the file: a member of the class that holds the marker (`inMethod`
// false), or a statement of the method of that class above the marker
// (`inMethod` true: the constructor's bindings). False with *message set
// (the file, the line and why) when there is no such body there.
bool PythonMarkerBody(const MergeTexts& texts, const MarkerPlace& place, bool inMethod, wxString* indent,
                      wxString* message);

// A name of the generated module (an identifier, a dialog function) as the
// file's code reaches it: "ID_BUY" (imported by name or with all the
// module's names), its alias, or "ui.ID_BUY" (the module imported as ui).
// When the file imports only other names from the module, the name as it
// stands and in *added the line that imports it too, for the index
// *addedAt (below that import statement, at its indentation). A file that
// imports the module in none of these ways gets the name as it stands: it
// may reach it through a module of its own.
wxString PythonGeneratedName(const MergeTexts& texts, const wxString& name, wxString* added, int* addedAt);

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
