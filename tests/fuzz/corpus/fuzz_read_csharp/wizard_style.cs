// PNX: classes

using System;
using System.Drawing;
using wx;

public class MyDialog: Dialog
{
    public MyDialog(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
        // PNX: handler declarations for MyDialog
        EVT_BUTTON(Window.wxID_OK, new EventListener(OnOk));
    }

    // PNX: methods for MyDialog

    // PNX: handler implementations for MyDialog

    public void OnOk(object sender, Event e)
    {
        e.Skip();
    }

}

public class MyFrame: Frame
{
    public MyFrame(Window parent, int id, string title, Point pos, Size size, uint style)
        : base( parent, id, title, pos, size, style)
    {
    }
}
