using System;
using W = wx;
global using System.Drawing;
namespace Shop
{
    using wx;
    class A
    {
        void F()
        {
@
        }
    }
    enum Event { One }
}

using wx;
namespace Shop.Ui;
@
class B { }
delegate void Done<T>(T x);

namespace Shop
{
    class Event { }
    namespace Ui
    {
@
    }
}
namespace Shop { record Point(int X); }

namespace Shop
{
    class BuyDialog
    {
        public static BuyDialog Create()
        {
            { var gone = new BuyDialog(); }
            var dlg = new Shop.BuyDialog();
            BuyDialog later;
            later = Make();
            BuyDialog never;
@
        }
    }
}

class BuyDialog
{
    [Obsolete("old")] static T Make<T>() where T : class, new()
    {
        if (true)
        {
@
        }
    }
}

class BuyDialog
{
    public int Count
    {
        get
        {
@
        }
    }
}

namespace Shop.Orders {
  [Serializable] public sealed partial class Cart<T>
      : Base<T>, IDisposable where T : class, new()
  {
    int a, b = 2; Dictionary<int, string> c = new Dictionary<int, string>(), d;
    public event EventHandler Changed; public string Name { get; set; } = "}";
    public int Size => a; public int this[int i] { get { return i; } }
    public Cart() : base(1) { } ~Cart() { } void IDisposable.Dispose() { }
    public static Cart<T> operator +(Cart<T> x, Cart<T> y) => x;
    public (int, int) Pair() { return (1, 2); } T Make<U>(U u) where U : struct { return null; }
    const int K1 = 1, K2 = 2; public delegate void Done();
  }
  delegate int Pick(string s);
}
class Outer {
  struct Row { void OnSave() { } }
  enum Kind { A, [Obsolete] B = 2 }
  void Count() { int OnLocal(int x) { return x; } Action f = () => { OnLambda(); }; }
}
