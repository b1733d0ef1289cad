using System;

namespace Zoo
{
    public abstract class Animal
    {
        protected string name;
        protected Animal(string name) { this.name = name; }
        public abstract string Sound();
        public virtual string Describe() => $"{name} says {Sound()}";
        ~Animal() { }
    }

    public class Dog : Animal
    {
        public Dog() : base("dog") { }
        public override string Sound() => "woof";
        public new string Describe() { return base.Describe() + "!"; }
    }

    public sealed class Puppy : Dog
    {
        public override string Sound() { return "yip"; }
        protected internal int Age;
    }
}
