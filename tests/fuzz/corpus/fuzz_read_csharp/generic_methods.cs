using System;
using System.Collections.Generic;

namespace Algorithms
{
    public static class Sorting
    {
        public static void Sort<T>(IList<T> list) where T : IComparable<T>
        {
            for (int i = 1; i < list.Count; i++)
                for (int j = i; j > 0 && list[j - 1].CompareTo(list[j]) > 0; j--)
                    Swap(list, j, j - 1);
        }

        static void Swap<T>(IList<T> list, int a, int b) { T t = list[a]; list[a] = list[b]; list[b] = t; }

        public static TOut[] Map<TIn, TOut>(TIn[] items, Func<TIn, TOut> f)
        {
            var result = new TOut[items.Length];
            for (int i = 0; i < items.Length; i++) result[i] = f(items[i]);
            return result;
        }

        public static Dictionary<TKey, List<TValue>> Group<TKey, TValue>(IEnumerable<TValue> values, Func<TValue, TKey> key)
        {
            return new Dictionary<TKey, List<TValue>>();
        }
    }
}
