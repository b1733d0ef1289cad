using System;

namespace Text
{
    public class Formatter
    {
        string name = "x";
        decimal price = 2.5m;
        public string A() => $"{name} costs {price:0.00} {{braces}} {(price > 1 ? "much" : "little")}";
        public string B() => $@"C:\{name}\{price,8:N2}
}} still text {{ class Nope {{ }}
{string.Join(",", new[] { "a", "}" })}";
        public string C() => $@"{{""{name}""}}";
        public string D() { return $"{$"{name}"}" + $"{'}'}" + $"{@"}"}"; }
        public string E(int n) => $"{n:X4} {n,-5} {{ {n} }}";
        public string F() => $@"{name.Replace(@"""", @"\""")}";
    }

    class After { public void Here() { } }
}
