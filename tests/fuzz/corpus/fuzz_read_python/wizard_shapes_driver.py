# Runs the users' Python files that wizard_shapes_python wrote, all in one
# run: imports each shape's module (as another file of the program would),
# builds its dialog, fires the button and the menu event that the wizards
# bound and sees each handler run once, calls the getter and gets its own
# window's text control, and builds the class the class wizard added, firing
# its buttons the same way. Every global name that a method of these classes
# reads must be bound in its module, and each attribute it reads of a module
# must be there (the code of a handler no event reaches counts too).
# Usage: python3 wizard_shapes_driver.py DIRECTORY
import builtins
import dis
import importlib
import sys
import traceback
import types
import warnings

import wx


def unbound_names(cls, module):
    """The global names the class's methods read that its module lacks, and
    the attributes they read of a module that it lacks."""
    missing = []
    for name, function in vars(cls).items():
        if not isinstance(function, types.FunctionType):
            continue
        chain = None
        for instruction in dis.get_instructions(function):
            if instruction.opname in ('LOAD_GLOBAL', 'LOAD_NAME'):
                read = instruction.argval
                if read in vars(module):
                    chain = vars(module)[read]
                elif hasattr(builtins, read):
                    chain = None
                else:
                    missing.append('%s reads %s' % (name, read))
                    chain = None
            elif instruction.opname in ('LOAD_ATTR', 'LOAD_METHOD') and isinstance(chain, types.ModuleType):
                if hasattr(chain, instruction.argval):
                    chain = getattr(chain, instruction.argval)
                else:
                    missing.append('%s reads %s.%s' % (name, chain.__name__, instruction.argval))
                    chain = None
            else:
                chain = None
    return missing


def find(module, path):
    found = module
    for part in path.split('.'):
        found = getattr(found, part)
    return found


def check_class(label, module, cls, events, getter, pnx, failures):
    """events: (handler, event type, identifier) for each bound handler."""
    failures += ['%s: %s' % (label, missing) for missing in unbound_names(cls, module)]
    calls = []
    for handler, _, _ in events:
        def counted(self, event, method=getattr(cls, handler), handler=handler):
            calls.append(handler)
            method(self, event)
        setattr(cls, handler, counted)
    window = cls(None, -1, label)
    try:
        for handler, kind, identifier in events:
            before = len(calls)
            window.GetEventHandler().ProcessEvent(wx.CommandEvent(kind, identifier))
            if calls[before:] != [handler]:
                failures.append('%s: the event for %s ran %s' % (label, handler, calls[before:]))
        if getter:
            entry = window.GetEntry()
            if entry is None or entry.GetId() != pnx.ID_ENTRY or entry.GetTopLevelParent().GetTitle() != label:
                failures.append('%s: the getter found %s' % (label, entry))
    finally:
        window.Destroy()


def check_shape(tag, path, wrote, pnx, failures):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter('always')
        module = importlib.import_module(tag)
        events = []
        if 'handler' in wrote:
            events.append(('OnSend', wx.wxEVT_BUTTON, pnx.ID_SEND))
        if 'menu' in wrote:
            events.append(('OnOpen', wx.wxEVT_MENU, pnx.ID_OPEN))
        check_class(tag + ' Dlg', module, find(module, path), events, 'getter' in wrote, pnx, failures)
        classes = 1
        if 'class' in wrote:
            events = [('OnOk', wx.wxEVT_BUTTON, wx.ID_OK)]
            if 'new_handler' in wrote:
                events.append(('OnSend', wx.wxEVT_BUTTON, pnx.ID_SEND))
            check_class(tag + ' New', module, getattr(module, 'New_' + tag), events, 'new_getter' in wrote, pnx,
                        failures)
            classes += 1
    failures += ['%s: warning: %s' % (tag, warning.message) for warning in caught]
    return classes


def main(directory):
    sys.path.insert(0, directory)
    import check_pnx
    app = wx.App(False)
    failures = []
    shapes = 0
    classes = 0
    with open(directory + '/manifest') as manifest:
        for line in manifest:
            fields = line.split('#')[0].split()
            if not fields:
                continue
            tag, path, wrote = fields[0], fields[1], set(fields[2:])
            shapes += 1
            try:
                classes += check_shape(tag, path, wrote, check_pnx, failures)
            except Exception as error:
                failures.append('%s (%s): %s' % (tag, line.split('#')[-1].strip(),
                                                 traceback.format_exception_only(type(error), error)[-1].strip()))
    for failure in failures:
        print('FAIL: ' + failure)
    print('python shapes: %d shapes, %d classes, %d failures' % (shapes, classes, len(failures)))
    wx.CallAfter(app.ExitMainLoop)
    app.MainLoop()
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
