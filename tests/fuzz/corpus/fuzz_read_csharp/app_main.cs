using System;
using System.Drawing;
using wx;

namespace Demo
{
    public class DemoApp : App
    {
        public override bool OnInit()
        {
            var frame = new MainFrame();
            frame.Show(true);
            return true;
        }

        [STAThread]
        static void Main() { new DemoApp().Run(); }
    }

    public class MainFrame : Frame
    {
        // PNX: methods for MainFrame
        public MainFrame() : base(null, Window.wxID_ANY, "Demo", Window.wxDefaultPosition, new Size(400, 300), 0)
        {
            EVT_MENU(Window.wxID_OPEN, new EventListener(OnOpen));
            EVT_CLOSE(new EventListener(OnClose));
        }

        void OnOpen(object sender, Event e) { Title = "opened"; }
        void OnClose(object sender, Event e) { e.Skip(); }
    }
}
