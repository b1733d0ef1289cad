// "using static", aliases, global usings, a file-scoped namespace, classes
// of a base and interfaces.
global using System;
using static System.Math;
using static wx.Window;
using Ids = Shop.docPnxClass;
using wx;

namespace Shop;

public partial class Receipt : Dialog, IDisposable, IComparable<Receipt>
{
    public Receipt(Window parent) : base(parent, -1, "Receipt")
    {
        // PNX: handler declarations for Receipt
        EVT_BUTTON(Ids.ID_BUY, new EventListener(OnBuy));
    }

    public void OnBuy(object sender, Event e) { e.Skip(); }
    public void Dispose() {}
    public int CompareTo(Receipt? other) => 0;
}

internal record struct Total(int Count) : IComparable<Total>
{
    public int CompareTo(Total other) => Count - other.Count;
}
