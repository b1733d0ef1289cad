using System;
using wx;

public class OpenFrame : Frame
{
    public OpenFrame() : base(null, -1, "Open") { EVT_MENU(Window.wxID_OPEN, new EventListener(OnOpen)); }

#if DEBUG
    public void OnOpen(object sender, Event e)
    {
        Console.WriteLine("open {0}", e.ID);
#else
    public void OnOpen(object sender, Event e)
    {
#endif
        e.Skip();
    }

    void OnClose(object sender, Event e) { Close(); }
}
