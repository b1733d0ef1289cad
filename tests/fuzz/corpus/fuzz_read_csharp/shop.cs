// The C# check's own small program: its reading must agree with the
// parser's, and each reading broken on purpose must be told.
using System;
using Money = System.Decimal;

namespace Shop.Orders
{
    public delegate void Bought(int count);

    public partial class Cart
    {
        int count, total;
        public event EventHandler Changed;
        public string Name { get; set; }
        public void Add(int n) { count += n; total += n; }

        class Line
        {
            public Money Price;
        }
    }

    public partial class Cart
    {
        public void Clear() { count = 0; }
    }

    public enum Kind { Book, Gift }

    public struct Point { public int X, Y; }

    interface IShop { void Buy(); }
}
