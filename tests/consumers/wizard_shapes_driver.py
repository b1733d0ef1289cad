# Runs the users' Python files that wizard_shapes_python wrote, all in one
# run: imports each shape's module (as another file of the program would),
# builds its dialog, fires the button and the menu event that the wizards
# bound and sees each handler run once, calls the getter and gets its own
# window's text control, and builds the class the class wizard added, firing
# its buttons the same way. Every global name that a method of these classes
# reads must be bound in its module, and each attribute it reads of a module
# must be there (the code of a handler no event reaches counts too). What
# stands before the imports stays first: the docstring is the module's
# __doc__, the "from __future__" import its feature.
# A handler runs when it returns: wxPython prints what a handler raises and
# goes on, so one that fails on its first line is no run. Every event fired
# must run its own handler once, and the driver holds what it fired and
# called against what the wizards wrote (the writer's counts file): a run
# that compares nothing (no shape, no event) fails.
# Its last line counts the events fired, the handlers' runs and the getters
# that found their control, for the check to hold against what the wizards
# wrote too.
# A shape in a package runs as the package's module (what python3 -m
# imports; a folder without __init__.py as a namespace package), or with
# the package's folder first on sys.path (what running it as a script
# does); a plugin is loaded by its path from a folder not on sys.path; no
# generated module stands where a package's module or a plugin would find
# it by another way (those shapes run first, before the folder of the
# others goes on sys.path).
# SHAPES_DRIVER_BREAK=driver (the check's self-test) fires no event and
# calls no getter; the check must notice. SHAPES_DRIVER_BREAK=counting
# counts a handler's run without comparing which handler ran: the check's
# self-test of a menu bound to the button's handler must then fail.
# Usage: python3 wizard_shapes_driver.py DIRECTORY
import builtins
import dis
import __future__
import importlib
import importlib.util
import os
import sys
import traceback
import types
import warnings

import wx

BROKEN = os.environ.get('SHAPES_DRIVER_BREAK') == 'driver'
COUNTING = os.environ.get('SHAPES_DRIVER_BREAK') == 'counting'
DOCSTRING = "The shop's windows."
# The events fired, the handlers' runs (each handler that returned) and the
# getters that found their control.
tally = {'fired': 0, 'runs': 0, 'getters': 0}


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
    """The class at the path: "Shop.Dlg", "make()" (what make returns)."""
    found = module
    for part in path.split('.'):
        found = getattr(found, part[:-2])() if part.endswith('()') else getattr(found, part)
    return found


def check_class(label, module, cls, events, getter, pnx, failures):
    """events: (handler, event type, identifier) for each bound handler."""
    failures += ['%s: %s' % (label, missing) for missing in unbound_names(cls, module)]
    calls = []
    for handler, _, _ in events:
        def counted(self, event, method=getattr(cls, handler), handler=handler):
            try:
                method(self, event)
            except Exception as error:
                failures.append('%s: %s raised %s' % (label, handler, error))
                raise
            calls.append(handler)
        setattr(cls, handler, counted)
    window = cls(None, -1, label)
    try:
        for handler, kind, identifier in [] if BROKEN else events:
            before = len(calls)
            tally['fired'] += 1
            window.GetEventHandler().ProcessEvent(wx.CommandEvent(kind, identifier))
            ran = calls[before:]
            if (len(ran) != 1) if COUNTING else (ran != [handler]):
                failures.append('%s: the event for %s ran %s' % (label, handler, ran))
            else:
                tally['runs'] += 1
        if getter and not BROKEN:
            entry = window.GetEntry()
            if entry is None or entry.GetId() != pnx.ID_ENTRY or entry.GetTopLevelParent().GetTitle() != label:
                failures.append('%s: the getter found %s' % (label, entry))
            else:
                tally['getters'] += 1
    finally:
        window.Destroy()


def check_head(tag, module, head, failures):
    """What stood before the imports is still first."""
    if 'doc' in head.split('_') and module.__doc__ != DOCSTRING:
        failures.append('%s: the docstring is no longer the module\'s: __doc__ is %r' % (tag, module.__doc__))
    if 'future' in head.split('_') and vars(module).get('annotations') is not __future__.annotations:
        failures.append('%s: the module lost its "from __future__ import annotations"' % tag)


def import_shape(directory, tag, run):
    """The shape's module, imported as the way it runs says."""
    if run == 'package':
        return importlib.import_module('pkg_%s.%s' % (tag, tag))
    if run == 'namespace':
        return importlib.import_module('ns_%s.%s' % (tag, tag))
    if run == 'plugin':
        # Loaded by its path, as a program loads its plugins: its folder is
        # not on sys.path.
        spec = importlib.util.spec_from_file_location('plugin_' + tag,
                                                      os.path.join(directory, 'plugins', tag + '.py'))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        return module
    if run == 'package_folder':
        folder = os.path.join(directory, 'packages', 'pkg_' + tag)
        before = set(sys.modules)
        sys.path.insert(0, folder)
        try:
            return importlib.import_module(tag)
        finally:
            # What it imported top-level there is no module of the next one.
            sys.path.remove(folder)
            for name in set(sys.modules) - before:
                if getattr(sys.modules[name], '__file__', '') and \
                        os.path.dirname(sys.modules[name].__file__) == folder:
                    del sys.modules[name]
    return importlib.import_module(tag)


def check_shape(directory, tag, path, head, run, wrote, pnx, failures):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter('always')
        module = import_shape(directory, tag, run)
        check_head(tag, module, head, failures)
        # A function of the module that binds the identifiers again, called
        # as the program may call it.
        if hasattr(module, 'reset_ids'):
            module.reset_ids()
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


def written(directory):
    """What the wizards wrote, by the writer's counts: the events their
    handlers wait for (each new class's OnOk too) and the getters."""
    wrote = {}
    with open(directory + '/counts') as counts:
        for line in counts:
            fields = line.split()
            if len(fields) >= 2:
                wrote[fields[0]] = int(fields[1])
    events = sum(wrote.get(wizard, 0) for wizard in ('handler', 'menu', 'class', 'new_handler'))
    return events, sum(wrote.get(wizard, 0) for wizard in ('getter', 'new_getter'))


def main(directory):
    # The generated module's identifiers for the driver, by no name a
    # shape could import it by.
    spec = importlib.util.spec_from_file_location('shapes_identifiers', directory + '/check_pnx.py')
    check_pnx = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(check_pnx)
    app = wx.App(False)
    failures = []
    shapes = 0
    classes = 0
    with open(directory + '/manifest') as manifest:
        lines = [line for line in manifest if line.split('#')[0].split()]
    # The packages' shapes first, with only the packages' folder on sys.path.
    lines.sort(key=lambda line: line.split()[3] == 'script')
    sys.path.insert(0, os.path.join(directory, 'packages'))
    for line in lines:
        fields = line.split('#')[0].split()
        tag, path, head, run, wrote = fields[0], fields[1], fields[2], fields[3], set(fields[4:])
        if run == 'script' and directory not in sys.path:
            sys.path.insert(0, directory)
        shapes += 1
        try:
            classes += check_shape(directory, tag, path, head, run, wrote, check_pnx, failures)
        except Exception as error:
            failures.append('%s (%s): %s' % (tag, line.split('#')[-1].strip(),
                                             traceback.format_exception_only(type(error), error)[-1].strip()))
    # What was fired and called against what the wizards wrote (the broken
    # driver skips this too: the check's own comparison must catch it).
    events, getters = written(directory)
    if BROKEN:
        events, getters = tally['fired'], tally['getters']
    elif shapes == 0 or tally['fired'] == 0:
        failures.append('the driver compared nothing: %d shapes, %d events fired' % (shapes, tally['fired']))
    if (tally['fired'], tally['runs']) != (events, events):
        failures.append('the wizards wrote handlers for %d events: %d fired, %d ran'
                        % (events, tally['fired'], tally['runs']))
    if tally['getters'] != getters:
        failures.append('the wizards wrote %d getters: %d found their control' % (getters, tally['getters']))
    for failure in failures:
        print('FAIL: ' + failure)
    print('python shapes: %d shapes, %d classes, %d events fired, %d handler runs, %d getters, %d failures'
          % (shapes, classes, tally['fired'], tally['runs'], tally['getters'], len(failures)))
    wx.CallAfter(app.ExitMainLoop)
    app.MainLoop()
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
