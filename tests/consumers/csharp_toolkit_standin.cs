// A stand-in for the toolkit's C# binding: the types the C# corpus of
// check_structure_csharp.sh names, so that mcs compiles the corpus and the
// lister can read each file's types by reflection; and enough behaviour
// for check_wizard_shapes_csharp.sh to run what the wizards write: a
// window knows its parent's children by identifier (FindWindow), its
// binders keep each binding, and Fire runs the listeners bound to an event.
// The point and the size are System.Drawing's, as the binding's own are.
namespace System.Drawing
{
    public struct Point { public int X, Y; public Point(int x, int y) { X = x; Y = y; } }
    public struct Size { public int Width, Height; public Size(int w, int h) { Width = w; Height = h; } }
}

namespace wx
{
    using System.Collections.Generic;
    using System.Drawing;

    public class Object { }
    public class Event : Object { public void Skip() { } public int ID { get { return 0; } } }
    public class CommandEvent : Event { public string String { get { return ""; } } }
    public delegate void EventListener(object sender, Event e);
    public enum MenuIDs { wxID_EXIT = 5006, wxID_ABOUT = 5014 }
    public class Window : Object
    {
        public const int wxID_ANY = -1, wxID_OK = 5100, wxID_CANCEL = 5101, wxID_OPEN = 5000;
        public static readonly Point wxDefaultPosition = new Point(-1, -1);
        public static readonly Size wxDefaultSize = new Size(-1, -1);
        readonly List<Window> children = new List<Window>();
        readonly List<KeyValuePair<string, KeyValuePair<int, EventListener>>> bindings =
            new List<KeyValuePair<string, KeyValuePair<int, EventListener>>>();
        public Window() { }
        public Window(Window parent, int id)
        {
            ID = id;
            if (parent != null)
                parent.children.Add(this);
        }
        public int ID { get; private set; }
        public string Title { get; set; }
        void Bind(string binder, int id, EventListener listener)
        {
            bindings.Add(new KeyValuePair<string, KeyValuePair<int, EventListener>>(
                binder, new KeyValuePair<int, EventListener>(id, listener)));
        }
        public void EVT_BUTTON(int id, EventListener listener) { Bind("EVT_BUTTON", id, listener); }
        public void EVT_MENU(int id, EventListener listener) { Bind("EVT_MENU", id, listener); }
        public void EVT_CLOSE(EventListener listener) { Bind("EVT_CLOSE", -1, listener); }
        public void EVT_SIZE(EventListener listener) { Bind("EVT_SIZE", -1, listener); }
        public void EVT_PAINT(EventListener listener) { Bind("EVT_PAINT", -1, listener); }
        public void EVT_IDLE(EventListener listener) { Bind("EVT_IDLE", -1, listener); }
        public void EVT_CHAR(EventListener listener) { Bind("EVT_CHAR", -1, listener); }
        public void EVT_MOUSE_EVENTS(EventListener listener) { Bind("EVT_MOUSE_EVENTS", -1, listener); }
        public void EVT_SET_FOCUS(EventListener listener) { Bind("EVT_SET_FOCUS", -1, listener); }
        public void EVT_KILL_FOCUS(EventListener listener) { Bind("EVT_KILL_FOCUS", -1, listener); }
        // Runs every listener bound to the binder and the identifier; how many ran.
        public int Fire(string binder, int id)
        {
            int ran = 0;
            foreach (var binding in bindings.ToArray())
                if (binding.Key == binder && binding.Value.Key == id) {
                    binding.Value.Value(this, new CommandEvent());
                    ++ran;
                }
            return ran;
        }
        public Window FindWindow(int id)
        {
            foreach (Window child in children) {
                if (child.ID == id)
                    return child;
                Window found = child.FindWindow(id);
                if (found != null)
                    return found;
            }
            return null;
        }
        public virtual bool Show(bool show) { return true; }
        public void Close() { }
        public void Layout() { }
        public void Fit() { }
        public bool Destroy() { return true; }
        public string Name { get; set; }
    }
    public class Dialog : Window
    {
        public Dialog(Window parent, int id, string title, Point pos, Size size, uint style) : base(parent, id) { }
        public int ShowModal() { return 0; }
        public void EndModal(int code) { }
    }
    public class Frame : Window
    {
        public Frame(Window parent, int id, string title, Point pos, Size size, uint style) : base(parent, id) { }
        public Frame(Window parent, int id, string title) : base(parent, id) { }
    }
    public class Panel : Window
    {
        public Panel(Window parent) : base(parent, -1) { }
        public Panel(Window parent, int id, Point pos, Size size, uint style) : base(parent, id) { }
    }
    public class Button : Window { public Button(Window parent, int id, string label) : base(parent, id) { } }
    public class TextCtrl : Window
    {
        public TextCtrl(Window parent, int id, string value) : base(parent, id) { }
        public string Value { get; set; }
    }
    public class PaintDC : Object { public PaintDC(Window window) { } }
    public class Sizer : Object { public void Add(Window w, int proportion, int flag, int border) { } }
    public class App : Object { public virtual bool OnInit() { return true; } public void Run() { } }
}
