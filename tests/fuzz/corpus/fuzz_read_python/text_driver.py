"""Builds the dialog and the menubar of the non-Latin-9 document (see
unicode_outputs.cpp) from the generated Python module under Debian's
wxPython, and compares what the controls show with the texts of
expected.txt. A wx assert raises, so any assert fails the run.

Usage: text_driver.py MODULE.py
"""
import importlib.util
import sys

import wx


def main():
    app = wx.App(False)
    app.SetAssertMode(wx.APP_ASSERT_EXCEPTION)
    wx.Log.SetActiveTarget(wx.LogStderr())
    spec = importlib.util.spec_from_file_location("generated_module", sys.argv[1])
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    with open("expected.txt", encoding="utf-8") as file:
        text, second = file.read().split("\n")[:2]

    failures = []

    def compare(what, shown, expected):
        if shown != expected:
            failures.append("%s shows %r, expected %r" % (what, shown, expected))

    dialog = wx.Dialog(None, -1, "text")
    module.UnicodeFunc(dialog, True, True)
    compare("static text", dialog.FindWindow(module.ID_UNICODE_TEXT).GetLabel(), text)
    compare("button", dialog.FindWindow(module.ID_UNICODE_BUTTON).GetLabel(), text)
    compare("text control", dialog.FindWindow(module.ID_UNICODE_VALUE).GetValue(), text + "\n" + second)
    compare("choice", dialog.FindWindow(module.ID_UNICODE_CHOICE).GetString(0), text)
    frame = wx.Frame(None, -1, "menus")
    bar = module.UnicodeMenuBarFunc()
    frame.SetMenuBar(bar)
    compare("menu", bar.GetMenuLabelText(0), text)
    item = bar.FindItemById(module.ID_UNICODE_ITEM)
    compare("menu item", item.GetItemLabelText(), text)
    compare("menu item help", item.GetHelp(), text)
    dialog.Destroy()
    frame.Destroy()
    if failures:
        sys.exit("\n".join(failures))
    print("compared the texts")


if __name__ == "__main__":
    main()
