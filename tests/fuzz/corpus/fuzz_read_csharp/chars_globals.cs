using static System.Math;
using System;

namespace Chars
{
    class Scanner
    {
        char open = '{', close = '}', quote = '"', apostrophe = '\'', slash = '\\';
        string mixed = "'{" + '"' + "}'";
        global::System.String Global() => global::System.String.Empty;
        public double Root(double x) => Sqrt(x);
        public int Count(string s)
        {
            int n = 0;
            foreach (char c in s) { switch (c) { case '{': n++; break; case '}': n--; break; } }
            lock (this) { n = checked(n + 0); }
            return n;
        }
        public string Name() => nameof(Count);
    }
}
