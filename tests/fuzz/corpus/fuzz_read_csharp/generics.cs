using System;
using System.Collections.Generic;

namespace Lib.Collections
{
    public interface IStore<TKey, TValue>
        where TKey : IComparable<TKey>
    {
        TValue this[TKey key] { get; set; }
        bool TryGet(TKey key, out TValue value);
        event EventHandler Changed;
    }

    public sealed class Store<TKey, TValue> : IStore<TKey, TValue>, IDisposable
        where TKey : IComparable<TKey>
        where TValue : class, new()
    {
        private readonly SortedDictionary<TKey, TValue> map =
            new SortedDictionary<TKey, TValue>();
        public event EventHandler Changed;

        public TValue this[TKey key]
        {
            get { return map[key]; }
            set { map[key] = value; Changed?.Invoke(this, EventArgs.Empty); }
        }

        public bool TryGet(TKey key, out TValue value) => map.TryGetValue(key, out value);
        public T Convert<T>(Func<TValue, T> f) where T : struct { return f(new TValue()); }
        public void Dispose() { map.Clear(); }
        public static Store<TKey, TValue> Empty() => new Store<TKey, TValue>();
    }

    public class Pair<T> { public T First, Second; }
    public class Pair<T, U> { public T First; public U Second; }
}
