using System;
using System.Collections.Generic;

namespace Long.Heads
{
    public class Repository<TEntity, TKey>
        : IDisposable
        where TEntity : class
        where TKey : struct, IEquatable<TKey>
    {
        private readonly Dictionary<TKey, TEntity>
            items = new Dictionary<TKey, TEntity>();

        public TEntity
            Find(
                TKey key,
                bool strict = false)
        {
            TEntity found;
            return items.TryGetValue(key, out found) ? found : null;
        }

        public IReadOnlyCollection<TEntity> All
        {
            get
            {
                return items.Values;
            }
        }

        public void Dispose()
        {
        }
    }
}
