// The class adder: a whole new class, written into the user's source below
// its new-class marker, in C++ (a header part and a source part) or in one
// of the script languages. The class carries its own marker comments, so
// the handler, menu-handler and getter wizards find it afterwards.
//
// Everything here is a plain function of the user's choices and the file's
// lines: the dialog (ClassDialog) only collects the choices, and the editor
// views only insert the lines a plan gives them. Nothing is inserted when
// the plan has a message: a name that no compiler would take, a class that
// the file already has, a missing or doubled marker.
#pragma once

#include "wizards/ClassChoices.h"
#include "wizards/WizardMerge.h"

#include <wx/string.h>

#include <vector>

// Why the choices cannot make a class of that language, as one sentence;
// empty when they can. The class name must be an identifier of every
// generated language (a Perl package may join several with "::"), a typed
// base a (qualified) name of the language, the dialog function an
// identifier.
wxString ClassChoicesFault(CodeLanguage language, const ClassChoices& choices);

// The lines of the new class that go into one file, in reading order, for
// the header and the source of a C++ class or the file of a script class.
// The choices are taken as they are (ClassChoicesFault checks them).
SourceLines GenerateClassLines(MarkerFile file, const ClassChoices& choices);

// Where among its lines the caret goes after the class is inserted: the
// line that declares the class (the C++ source: the line after the
// comment block).
int ClassCaretOffset(MarkerFile file);

// ---- Planning the insertion ---------------------------------------------------------

// ClassChoicesFault for the targets' language; a refused class name that a
// target already declares also names that file's line ("shop.h, line 11
// already declares \"Colour\" too.").
wxString ClassChoicesFault(const std::vector<ClassTarget>& targets, const ClassChoices& choices);

// What a plan reads of each target's lines: the lines as the marker search
// reads them, the reader's structure of the file and the file's
// indentation unit, its new-class marker, all made through the target's texts, which keep the
// readings the spellers make besides (Python's imports, C#'s tokens). The
// class wizard
// plans twice on the same lines (its dialog's check on OK, then the plan it
// applies): handed the same readings, the second plan reads nothing again.
// They are kept with what they read (each target's kind and lines), and a
// plan whose targets differ from those reads them all afresh, so a kept
// reading never stands for another file. The files the targets include
// are taken as they stood when first read.
struct ClassTargetReadings
{
    std::vector<MarkerFile> files;
    // Each target's lines (the header in its header's place).
    std::vector<MergeTexts> texts;
    std::vector<SourceLines> markerLines;
    std::vector<SourceStructure> structures;
    std::vector<wxString> indentUnits;
    // Each target's new-class marker as the search of its marker lines
    // found it (or why not).
    std::vector<MarkerSearch> newClassMarkers;
};

// Whether every target has its new-class marker exactly once: the message
// for the first that has not, or empty. Asked before the dialog opens;
// handed the readings the plans will take, it reads the targets for them,
// as a plan would, and a plan reads nothing again.
wxString ClassMarkersFault(const std::vector<ClassTarget>& targets, ClassTargetReadings* readings = nullptr);

// Checks the markers, the choices, that each target can be read for sure and
// that no target has a class of that name yet (by its markers, or any name
// the file declares where classes go: SourceStructure::topNames), then
// builds the lines for each target, indented as that file is (a tab, or its
// number of blanks); a Perl class returns to the package in effect at its
// marker; a C++ source names the class as its marker's place reaches the
// header's (qualified by the namespaces only the header's marker stands in),
// and a source marker in a namespace that doesn't hold the class is refused;
// a Python class stands at the depth of the module's block its marker stands
// in, whatever the marker's column, and calls its dialog function as the
// file imports the generated module. All or nothing.
ClassPlan PlanClass(const std::vector<ClassTarget>& targets, const ClassChoices& choices,
                    ClassTargetReadings* readings = nullptr);
