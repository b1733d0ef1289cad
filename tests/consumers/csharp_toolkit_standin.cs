// A stand-in for the toolkit's C# binding: just the types the C# corpus of
// check_structure_csharp.sh names, so that mcs compiles the corpus and the
// lister can read each file's types by reflection.
namespace wx
{
    public class Object { }
    public class Event : Object { public void Skip() { } public int ID { get { return 0; } } }
    public class CommandEvent : Event { public string String { get { return ""; } } }
    public delegate void EventListener(object sender, Event e);
    public struct Point { public int X, Y; public Point(int x, int y) { X = x; Y = y; } }
    public struct Size { public int Width, Height; public Size(int w, int h) { Width = w; Height = h; } }
    public class Window : Object
    {
        public const int wxID_ANY = -1, wxID_OK = 5100, wxID_CANCEL = 5101, wxID_OPEN = 5000;
        public static readonly Point wxDefaultPosition = new Point(-1, -1);
        public static readonly Size wxDefaultSize = new Size(-1, -1);
        public Window() { }
        public Window(Window parent, int id) { }
        public string Title { get; set; }
        public void EVT_BUTTON(int id, EventListener listener) { }
        public void EVT_MENU(int id, EventListener listener) { }
        public void EVT_CLOSE(EventListener listener) { }
        public virtual bool Show(bool show) { return true; }
        public void Close() { }
    }
    public class Dialog : Window
    {
        public Dialog(Window parent, int id, string title, Point pos, Size size, uint style) { }
        public int ShowModal() { return 0; }
    }
    public class Frame : Window
    {
        public Frame(Window parent, int id, string title, Point pos, Size size, uint style) { }
        public Frame(Window parent, int id, string title) { }
    }
    public class Panel : Window { public Panel(Window parent) { } }
    public class Button : Window { public Button(Window parent, int id, string label) { } }
    public class TextCtrl : Window
    {
        public TextCtrl(Window parent, int id, string value) { }
        public string Value { get; set; }
    }
    public class Sizer : Object { public void Add(Window w, int proportion, int flag, int border) { } }
    public class App : Object { public virtual bool OnInit() { return true; } public void Run() { } }
}
