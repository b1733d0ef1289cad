using System;
using System.Collections.Generic;

namespace Orders.Model
{
    public class Order
    {
        public struct Line
        {
            public string Item;
            public int Quantity;
            public decimal Total() { return Quantity * 2m; }
            public override string ToString() => Item;
        }

        class Cache
        {
            Dictionary<int, Line> lines = new Dictionary<int, Line>();
            public void Add(int key, Line line) { lines[key] = line; }
            public class Entry { public int Hits; void Touch() { Hits++; } }
        }

        readonly List<Line> lines = new List<Line>();
        public IEnumerable<Line> Lines => lines;
        public void Add(Line line) => lines.Add(line);
        public decimal Sum()
        {
            Func<Line, decimal> total = l => l.Total();
            decimal sum = 0;
            foreach (var l in lines) sum += total(l);
            return sum;
        }
    }
}
