#!/usr/bin/env python3
"""Writes a C++ source file of about LINES lines (default 100,000) for the
source editor's bench: includes, classes with comments, string literals,
nested brackets and tab-indented blocks, repeated with numbered names.
Usage: make_cpp_source.py OUTPUT [LINES]"""
import sys

BLOCK = '''// ---- Part {n} -------------------------------------------------------
#include "part{n}.h"
#include <wx/wx.h>

/* The frame of part {n}: a block comment
   that spans lines. */
class Frame{n} : public wxFrame
{{
public:
    Frame{n}(wxWindow* parent, int id = wxID_ANY)
        : wxFrame(parent, id, wxT("Frame {n}"), wxDefaultPosition, wxSize(400, 300))
    {{
        for (int i = 0; i < {n} % 17; ++i) {{
\t\tif (values[i] > limit && !names[i].empty())
\t\t\tcount += static_cast<long>(values[i]) * 2;  // scaled
            else
                label->SetLabel(wxString::Format("%d items of \\"%s\\"", i, name));
        }}
    }}

    bool IsReady() const {{ return count > 0 && label != NULL; }}
    virtual ~Frame{n}() {{ delete label; }}

private:
    wxStaticText* label = nullptr;
    std::vector<double> values;
    long count = 0;
}};

'''

def main():
    out = sys.argv[1]
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    per = BLOCK.count('\n')
    with open(out, 'w', newline='\n') as f:
        written = 0
        n = 0
        while written + per <= lines:
            f.write(BLOCK.format(n=n))
            written += per
            n += 1
        for i in range(lines - written):
            f.write('// filler line %d\n' % i)

if __name__ == '__main__':
    main()
