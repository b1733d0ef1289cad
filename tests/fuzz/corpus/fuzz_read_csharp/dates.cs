// An #if and #else that leave the braces unlike inside one method's body,
// closed under a second #if of the same symbol: every build reads that
// body from the same braces, and the types around it for sure.
using System;

namespace Shop.Dates
{
    public class Comparer
    {
        public int Compare(int kind, object a, object b)
        {
            switch (kind)
            {
            case 1:
#if HAVE_OFFSET
                if (a is DateTime d)
                {
#else
                    DateTime d = (DateTime)a;
#endif
                    return d.CompareTo(b);
#if HAVE_OFFSET
                }
                else
                {
                    return 1;
                }
#endif
            default:
                return 0;
            }
        }

        public void Reset() { }
    }
}
