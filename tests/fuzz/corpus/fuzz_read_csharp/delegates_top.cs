using System;

public delegate int Transform(int value);
public delegate T Factory<T>() where T : new();
delegate void Notify(string message, params object[] args);

namespace Callbacks
{
    public delegate bool Filter<in T>(T item);

    public class Pipeline
    {
        public delegate void Step(ref int value);
        Transform first = v => v + 1;
        public Filter<int> Positive = v => v > 0;
        public int Run(int x) { return first(x); }
    }
}
