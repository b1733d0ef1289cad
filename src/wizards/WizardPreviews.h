// The lines the handler and getter wizards preview: those their merge
// writes, as the files get them, for the user to see before Add (and to
// copy by hand where the merge refuses). Plain functions, which the
// wizards' windows only show.
#pragma once

#include "wizards/GetterMerge.h"
#include "wizards/HandlerMerge.h"

// The lines of a handler, each as its file gets it, indentation included.
// C++: the declaration in the class body, the event table's entry, the head
// of the handler's body. A script language: the binding in the constructor,
// the method's first line and its second (the event's parameters, Perl's
// arguments, C#'s brace, Python's body).
struct HandlerPreviewLines
{
    wxString declaration;
    wxString entry;
    wxString head;
};
// The lines the handler merge writes for the choices into the target's
// texts (a handler without a name yet as OnUnknown): every name as the
// speller at the line's place spells it. Where the merge refuses (a class
// it can't be sure of, a marker missing, a fault of the choices), a C++
// line as the speller of the place its marker shows spells it, for the user
// to add by hand; a C++ line without its marker, or whose speller refuses,
// and every line of a script target the merge refuses, as a skeleton spells
// it.
HandlerPreviewLines PreviewHandlerLines(const MergeTexts& texts, HandlerChoices choices);

// The C++ getter the merge writes for the choices into the texts' header,
// indentation included, every name as the header's speller spells it there;
// where the merge refuses (a script target, a field empty or wrong, a name
// the file can't reach), the getter as a skeleton spells it.
wxString PreviewGetterLine(const MergeTexts& texts, const GetterChoices& choices);
