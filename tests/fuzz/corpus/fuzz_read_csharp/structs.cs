using System;

public struct Vector2
{
    public float X, Y;
    public static readonly Vector2 Zero = new Vector2(0, 0);
    public Vector2(float x, float y) { X = x; Y = y; }
    public float Length() { return (float)Math.Sqrt(X * X + Y * Y); }
    public Vector2 Scaled(float f) => new Vector2(X * f, Y * f);
}

public struct Range
{
    public int Start { get; }
    public int End { get; }
    public Range(int start, int end) { Start = start; End = end; }
    public bool Contains(int i) => i >= Start && i < End;
}

internal struct Buffer
{
    private int[] data;
    public int this[int i] { get => data[i]; set => data[i] = value; }
}
