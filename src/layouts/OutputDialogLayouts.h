// The layouts of the five output options dialogs (C++, Python, Perl, C#
// and XRC): line ends, the first automatic identifier, the string format,
// custom source, and the "Save PNX file, as well." box beside OK and Cancel.
#pragma once

#include "layouts/LayoutTable.h"

#include <vector>

class wxSizer;
class wxWindow;

wxSizer* CppOutputDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* PythonOutputDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* PerlOutputDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* CSharpOutputDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);
wxSizer* XmlOutputDialogFunc(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

const LayoutTable& CppOutputDialogTable();
const LayoutTable& PythonOutputDialogTable();
const LayoutTable& PerlOutputDialogTable();
const LayoutTable& CSharpOutputDialogTable();
const LayoutTable& XmlOutputDialogTable();
