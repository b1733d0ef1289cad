using System;
using System.Collections;
using System.Collections.Generic;

namespace Sequences
{
    public class Counter : IEnumerable<int>
    {
        readonly int limit;
        public Counter(int limit) { this.limit = limit; }
        public IEnumerator<int> GetEnumerator()
        {
            for (int i = 0; i < limit; i++)
                yield return i;
        }
        IEnumerator IEnumerable.GetEnumerator() { return GetEnumerator(); }
        public static IEnumerable<string> Words(string s)
        {
            foreach (var w in s.Split(' ')) { if (w.Length > 0) yield return w; }
            yield break;
        }
    }
}
