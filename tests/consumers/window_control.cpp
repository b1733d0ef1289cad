// Drives the windows of a process from outside, as a user would:
//   window_control close <pid>           asks them to close, as a window
//                                        manager's close button does
//                                        (WM_DELETE_WINDOW), so the
//                                        program's own exit path runs;
//   window_control keys <pid> <key>...   gives the first of them the focus
//                                        and presses the keys (X key names:
//                                        Down, Right, Return, ...).
// Exits 0 once it found a window of the process (_NET_WM_PID), 1 when
// there was none, 2 without a display or on bad arguments.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long ProcessOf(Display* display, Window window, Atom pidAtom)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The viewable windows of the process, in the order of the window tree.
void WindowsOf(Display* display, Window window, long pid, Atom pidAtom, std::vector<Window>* found)
{
    XWindowAttributes attributes{};
    if (ProcessOf(display, window, pidAtom) == pid && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable)
        found->push_back(window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            WindowsOf(display, children[i], pid, pidAtom, found);
        if (children)
            XFree(children);
    }
}

void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

bool PressKeys(Display* display, Window window, char** keys, int count)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    for (int i = 0; i < count; ++i) {
        const KeySym symbol = XStringToKeysym(keys[i]);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0)
            return false;
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const bool close = std::strcmp(argv[1], "close") == 0;
    if (!close && std::strcmp(argv[1], "keys") != 0)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    std::vector<Window> windows;
    WindowsOf(display, DefaultRootWindow(display), std::atol(argv[2]), XInternAtom(display, "_NET_WM_PID", False),
              &windows);
    int status = windows.empty() ? 1 : 0;
    if (close) {
        for (const Window window : windows)
            AskToClose(display, window);
    } else if (!windows.empty() && !PressKeys(display, windows.front(), argv + 3, argc - 3)) {
        status = 2;
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
