using System;

namespace Settings
{
    [Flags]
    public enum Options : byte
    {
        None = 0,
        Bold = 1 << 0,
        Italic = 1 << 1,
        [Obsolete("no more")]
        Underline = 1 << 2,
        All = Bold | Italic | Underline,
    }

    enum Colour { Red, Green, Blue }

    static class Limits
    {
        public const int Low = 1, High = 10;
        public const string Name = "limits {}";
        internal static readonly int[] Steps = { 1, 2, 5 };
        static readonly string[,] Grid = new string[2, 2] { { "a", "b" }, { "c", "}" } };
        public enum Mode { Off, On }
    }
}
