using System;
using System.Collections.Generic;

namespace Registry
{
    public static class Kinds
    {
        static readonly Dictionary<string, Type> byName;
        static Kinds()
        {
            byName = new Dictionary<string, Type>
            {
                ["int"] = typeof(int),
                ["text"] = typeof(string),
            };
        }
        public static Type Find(string name) => byName.TryGetValue(name, out var t) ? t : null;
        public static IEnumerable<string> Names => byName.Keys;
    }

    class Later { public int Value { get; set; } }
}
