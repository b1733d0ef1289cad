# Runs a Python skeleton program as its own main program. Once its frame is
# shown, prints what the frame has ("menubar=1 quit=1 toolbar=1
# statusbar=1"), posts the Quit command to it and, when the program does not
# close on it, closes the frame the way its close box would; then prints
# "closed-by=quit" or "closed-by=close". An assert or an exception in a
# handler makes it exit non-zero; logged messages go to standard error.
# Arguments: the skeleton program.
import os
import runpy
import sys

import wx

failures = []


def report_exception(kind, value, trace):
    failures.append("exception: %s: %s" % (kind.__name__, value))
    sys.__excepthook__(kind, value, trace)


state = {"posted": False, "reported": False}


def on_idle(frame, event):
    event.Skip()
    if state["reported"] or not frame.IsShown():
        return
    if state["posted"]:
        # The command was handled before this idle time and left the
        # frame open.
        after_quit(frame)
        return
    state["posted"] = True
    menu_bar = frame.GetMenuBar()
    quit_item = menu_bar is not None and menu_bar.FindItemById(wx.ID_EXIT) is not None
    print("menubar=%d quit=%d toolbar=%d statusbar=%d " % (
        menu_bar is not None, quit_item, frame.GetToolBar() is not None,
        frame.GetStatusBar() is not None), end="")
    wx.PostEvent(frame, wx.CommandEvent(wx.wxEVT_MENU, wx.ID_EXIT))
    event.RequestMore()


def after_quit(frame):
    print("closed-by=close")
    state["reported"] = True
    wx.CallAfter(frame.Close, True)


main_loop = wx.App.MainLoop


pre_init = wx.App.OnPreInit


def driven_pre_init(app):
    pre_init(app)
    # Warnings and errors go to standard error, where the check finds them,
    # not to a message box.
    app.log_target = wx.LogStderr()
    wx.Log.SetActiveTarget(app.log_target)


def driven_main_loop(app):
    frame = app.GetTopWindow()
    frame.Bind(wx.EVT_IDLE, lambda event: on_idle(frame, event))
    return main_loop(app)


def main():
    script = os.path.abspath(sys.argv[1])
    sys.argv = [script]
    sys.path.insert(0, os.path.dirname(script))
    sys.excepthook = report_exception
    wx.App.OnPreInit = driven_pre_init
    wx.App.MainLoop = driven_main_loop
    runpy.run_path(script, run_name="__main__")
    if state["posted"] and not state["reported"]:
        print("closed-by=quit")
        state["reported"] = True
    sys.stdout.flush()
    if not state["reported"]:
        failures.append("the program ended before its frame was shown")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
