using System;

namespace Shop
{
    public partial class Cart
    {
        int items;
        public void Add() { items++; }
    }

    public partial class Cart
    {
        public int Count { get { return items; } }
        partial void Changed();
        partial void Changed() { }
    }

    static partial class Util { public static int Twice(int x) => 2 * x; }
    static partial class Util { public static int Thrice(int x) => 3 * x; }
}
