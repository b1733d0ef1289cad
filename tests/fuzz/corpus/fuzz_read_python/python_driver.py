"""Imports a generated Python module under Debian's wxPython and calls every
dialog, menubar and toolbar function on a real window, and every bitmap-list
function for its bitmaps (loaded from the exported PNG files). A wx assert
raises in wxPython, so any assert fails the run, as does an exception or a
function that returns no sizer.

Usage: python_driver.py MODULE.py [CLASS:FUNCTION ...]
"""
import importlib.util
import sys

import wx


def settle(app):
    app.ProcessPendingEvents()
    app.Yield(True)


def run_on(app, top, parent, function, name):
    sizer = function(parent, True, True)
    if sizer is None or parent.GetSizer() is not sizer:
        raise AssertionError("%s: returned no sizer or did not set it" % name)
    top.Show()
    top.Layout()
    settle(app)
    spare = wx.Panel(top)
    loose = function(spare, False, False)
    if loose is None or spare.GetSizer() is not None:
        raise AssertionError("%s: wrong result without set_sizer" % name)
    spare.SetSizerAndFit(loose)
    settle(app)
    top.Destroy()
    settle(app)


def main():
    path = sys.argv[1]
    app = wx.App(False)
    app.SetAssertMode(wx.APP_ASSERT_EXCEPTION)
    wx.Log.SetActiveTarget(wx.LogStderr())
    spec = importlib.util.spec_from_file_location("generated_module", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    calls = 0
    for item in sys.argv[2:]:
        cls, name = item.split(":", 1)
        function = getattr(module, name)
        if cls == "bitmaps":
            count = 0
            while count < 1000 and function(count).IsOk():
                count += 1
            if count == 0 or count == 1000:
                raise AssertionError("%s: %d bitmaps" % (name, count))
        elif cls == "wxMenuBar":
            top = wx.Frame(None, -1, name)
            bar = function()
            if bar is None:
                raise AssertionError("%s returned no menubar" % name)
            top.SetMenuBar(bar)
            top.Show()
            settle(app)
            top.Destroy()
            settle(app)
        elif cls == "wxToolBar":
            top = wx.Frame(None, -1, name)
            bar = top.CreateToolBar()
            function(bar)
            bar.Realize()
            top.Show()
            settle(app)
            top.Destroy()
            settle(app)
        elif cls == "wxDialog":
            top = wx.Dialog(None, -1, name)
            run_on(app, top, top, function, name)
        elif cls == "wxFrame":
            top = wx.Frame(None, -1, name)
            run_on(app, top, top, function, name)
        else:
            top = wx.Frame(None, -1, name)
            run_on(app, top, wx.Panel(top), function, name)
        calls += 1
    print("called %d function(s)" % calls)


if __name__ == "__main__":
    main()
