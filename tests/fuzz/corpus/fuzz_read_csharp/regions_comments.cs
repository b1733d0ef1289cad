using System;

/* class Hidden { void NotHere() {} } */
namespace Notes
{
    #region Joe's corner
    /// <summary>A class with "quotes" and { braces } in comments.</summary>
    public class Notebook // { not a brace
    {
        #region fields
        private string title = "{"; // }
        private char open = '{', close = '}';
        #endregion

        /* void Commented() { } */
        public string Title { get { return title; } }

        #region methods
        public string Render()
        {
            return "}" + open + close + @"
}
class Fake {
" + "\"}\"";
        }
        #endregion
    }
    #endregion
}
