using System;

namespace Grids
{
    public class Grid
    {
        readonly int[,] cells = new int[3, 3];
        public int this[int row, int column]
        {
            get { return cells[row, column]; }
            set { cells[row, column] = value; }
        }
        public int Size => 3;
    }

    public interface INamed { string this[string key] { get; } }
}
