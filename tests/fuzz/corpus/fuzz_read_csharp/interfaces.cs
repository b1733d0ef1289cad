using System;
using System.Collections;
using System.Collections.Generic;

namespace Shapes
{
    public interface IShape { double Area(); string Name { get; } }
    public interface IScalable : IShape { void Scale(double factor); }
    internal interface IHidden { }

    public class Circle : IScalable, IComparable<Circle>, IEnumerable<double>
    {
        double r;
        public Circle(double radius) { r = radius; }
        public double Area() => Math.PI * r * r;
        public string Name => "circle";
        public void Scale(double factor) { r *= factor; }
        int IComparable<Circle>.CompareTo(Circle other) => r.CompareTo(other.r);
        public IEnumerator<double> GetEnumerator() { yield return r; }
        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();
        string IShape.Name { get { return "shape"; } }
    }
}
