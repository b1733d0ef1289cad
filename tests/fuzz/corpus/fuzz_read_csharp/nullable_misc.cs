using System;
using System.Collections.Generic;

namespace Misc
{
    class Maybe
    {
        int? value;
        public int? Value { get { return value; } set { this.value = value; } }
        public string Text => value?.ToString() ?? "none";
        public int[] Numbers = new[] { 1, 2, 3 };
        public List<int?> Many { get; } = new List<int?> { 1, null };
        public bool Has() => value.HasValue;
        public T Or<T>(T fallback) where T : class => fallback;
        Dictionary<string, Func<int, bool>> rules = new Dictionary<string, Func<int, bool>>
        {
            { "pos", i => i > 0 },
            { "neg", i => { return i < 0; } },
        };
    }
}
