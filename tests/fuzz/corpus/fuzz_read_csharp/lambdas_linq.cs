using System;
using System.Linq;
using System.Collections.Generic;

namespace Reports
{
    class Summary
    {
        List<int> values = new List<int> { 1, 2, 3 };
        Func<int, int> square = x => x * x;
        Action<string> log = s => { Console.WriteLine(s); };
        Comparison<string> byLength = delegate (string a, string b) { return a.Length - b.Length; };

        public IEnumerable<string> Lines()
        {
            var q = from v in values where v > 1 select new { v, sq = square(v) };
            foreach (var item in q)
                yield return $"{item.v}: {item.sq}";
        }

        public int Total() => values.Where(v => { if (v < 0) { return false; } return true; }).Sum();

        public void Each(Action<int> f)
        {
            values.ForEach(v => { f(v); });
            Action inner = () =>
            {
                Console.WriteLine("}");
            };
            inner();
        }
    }
}
