using System;

namespace LowLevel
{
    public unsafe struct Header
    {
        public fixed byte Magic[4];
        public int Length;
        public int* Next;
    }

    public unsafe class Reader
    {
        byte* cursor;
        public void Skip(int n) { cursor += n; }
        public int Read() { fixed (byte* b = new byte[1]) { return *b; } }
    }
}
