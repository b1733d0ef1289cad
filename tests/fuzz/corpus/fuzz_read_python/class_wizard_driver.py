"""Imports the classes the class adder wrote into a Python file under
Debian's wxPython and constructs each on a shown frame: shown, sent the OK
button's event (an OK handler, and in a dialog Validate and the data
transfer, run) and destroyed. Asserts raise; the check also fails on any
traceback a handler prints.

Usage: class_wizard_driver.py CLASSES.py CASES
"""
import importlib.util
import os
import sys
import warnings

import wx


def settle(app):
    app.ProcessPendingEvents()
    app.Yield(True)


def main():
    path, cases = sys.argv[1], sys.argv[2]
    # Every warning is printed, each time: a class that binds its events
    # with the binders' own call (deprecated in wxPython 4) fails the check.
    warnings.simplefilter("always")
    sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
    app = wx.App(False)
    app.SetAssertMode(wx.APP_ASSERT_EXCEPTION)
    wx.Log.SetActiveTarget(wx.LogStderr())
    spec = importlib.util.spec_from_file_location("classes", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    host = wx.Frame(None, -1, "host", size=(400, 300))
    host.Show()
    settle(app)
    count = 0
    with open(cases) as lines:
        for line in lines:
            name, kind = line.split()
            cls = getattr(module, name)
            if kind == "title":
                window = cls(host, -1, "title")
            elif kind == "value":
                window = cls(host, -1, "value")
            elif kind == "position":
                window = cls(host, -1, wx.DefaultPosition)
            else:
                window = cls(host, -1)
            window.Show()
            settle(app)
            ok = wx.CommandEvent(wx.wxEVT_BUTTON, wx.ID_OK)
            ok.SetEventObject(window)
            window.GetEventHandler().ProcessEvent(ok)
            settle(app)
            window.Destroy()
            settle(app)
            count += 1
    host.Destroy()
    settle(app)
    print("constructed %d class(es)" % count)


main()
