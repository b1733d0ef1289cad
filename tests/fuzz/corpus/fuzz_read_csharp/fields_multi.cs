using System;
using System.Collections.Generic;

class Table
{
    int rows = 3, columns = 4, cells;
    Dictionary<string, List<int>> index = new Dictionary<string, List<int>>(), reverse;
    static int[] sizes = new int[] { 1, 2 }, other = { 3 };
    Func<int, int, int> add = (a, b) => a + b, mul = (a, b) => a * b;
    string a = "x", b = "y,z";
    volatile bool stop;
    protected internal object locker = new object();
    public Tuple<int, string> Pair = Tuple.Create(1, "a"), Second;
}
