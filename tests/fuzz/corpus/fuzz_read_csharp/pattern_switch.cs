using System;

namespace Logic
{
    public class Classifier
    {
        public string Kind(object o)
        {
            switch (o.ToString())
            {
                case "big": return "big";
                case "int": { return "int"; }
                case "{": goto case "big";
                default: return "}";
            }
        }

        public bool IsText(object o) => o is string s && s.Length > 0;
        public int Parse(string s) { return int.TryParse(s, out var n) ? n : -1; }
    }
}
