using System;
using System.Collections.Generic;

public class Geometry
{
    public (int x, int y) Origin() => (0, 0);
    public (double, double) Centre { get; set; }
    private List<(string Name, int Age)> people = new List<(string Name, int Age)>();
    public List<(int, string)> Pairs() { return new List<(int, string)>(); }
    public static (int Min, int Max) Range(int[] a)
    {
        var (min, max) = (a[0], a[0]);
        foreach (var v in a) { if (v < min) min = v; if (v > max) max = v; }
        return (min, max);
    }
}
