// C++: a user's class that is a class template. Its event table is a
// template too (wxBEGIN_EVENT_TABLE_TEMPLATE1 ... wxEND_EVENT_TABLE()) and
// stands in the header, beside the class, where every file that uses the
// template sees it; the handler wizard writes its entries into the source's
// table only, so it refuses such a class and says why.
#pragma once

#include "wizards/WizardMerge.h"

// Why the handler wizard leaves the class alone: the header (or the file
// read in its place) opens a template event table for it, naming that line
// and what the user can do; empty when it opens none.
wxString CppTemplateClassFault(const MergeTexts& texts, const wxString& className);
