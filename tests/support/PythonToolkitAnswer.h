// A small answer of the installed wxPython to the question the wizards ask
// it (reading/python/PythonToolkitMembers.h): the classes the tests' files
// derive from, with members enough to show each kind. Tests that merge into
// Python files take it instead of asking python3, whose wx (or none) is the
// machine's.
#pragma once

#include "reading/python/PythonToolkitMembers.h"

#include <gtest/gtest.h>

#include <string>

inline const std::string& SmallPythonToolkitAnswer()
{
    static const std::string answer =
        "panelsmith wx members 1\n"
        "4.2.0 gtk3 (phoenix) wxWidgets 3.2.2\n"
        "/nowhere/wx/__init__.py\n"
        "K 0 M__init__ M__eq__ M__repr__ A__doc__\n"
        "K 1 MShow MClose MSetTitle MGetTitle MLayout PTitle MDestroy MBind MFindWindow MFindWindowById MSetSizer "
        "MFit MGetId MSetFocus MRefresh MTransferDataFromWindow MTransferDataToWindow MGetParent PParent\n"
        "K 2 MShowModal MEndModal MIsModal MSetAffirmativeId MSetEscapeId MCreateButtonSizer\n"
        "K 3 MSetMenuBar MGetMenuBar MCreateStatusBar MSetStatusText\n"
        "K 4 MSetScrollRate\n"
        "K 5 MGetNumberRows MSetCellValue\n"
        "C wx.Window 1 0\n"
        "C wx.Dialog 2 1 0\n"
        "C wx.Frame 3 1 0\n"
        "C wx.Panel 1 0\n"
        "C wx.ScrolledWindow 4 1 0\n"
        "C wx.grid.Grid 5 4 1 0\n"
        "end\n";
    return answer;
}

// Sets the small answer for the whole test program.
class SmallPythonToolkitEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { SetPythonToolkitAnswerForTesting(&SmallPythonToolkitAnswer()); }
    void TearDown() override { SetPythonToolkitAnswerForTesting(nullptr); }
};
