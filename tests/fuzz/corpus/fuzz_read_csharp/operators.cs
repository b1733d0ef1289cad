using System;

public struct Money : IEquatable<Money>
{
    public readonly long Cents;
    public Money(long cents) { Cents = cents; }
    public static Money operator +(Money a, Money b) => new Money(a.Cents + b.Cents);
    public static Money operator -(Money a) { return new Money(-a.Cents); }
    public static bool operator ==(Money a, Money b) => a.Cents == b.Cents;
    public static bool operator !=(Money a, Money b) => !(a == b);
    public static bool operator <(Money a, Money b) => a.Cents < b.Cents;
    public static bool operator >(Money a, Money b) => a.Cents > b.Cents;
    public static implicit operator decimal(Money m) => m.Cents / 100m;
    public static explicit operator Money(decimal d) { return new Money((long)(d * 100)); }
    public bool Equals(Money other) => Cents == other.Cents;
    public override bool Equals(object o) => o is Money && Equals((Money)o);
    public override int GetHashCode() => Cents.GetHashCode();
    public override string ToString() => $"{Cents / 100m:0.00} EUR";
}
