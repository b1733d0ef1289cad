// One bitmap list of the document. Its function name is at the same time
// its tree label; from it every language gets one function that returns the
// bitmap for an index (or for the bitmap's identifier constant).
#pragma once

#include "model/ResourceItem.h"

class BitmapItem;

class BitmapListResourceItem : public ResourceItem
{
public:
    BitmapListResourceItem(const wxString& functionName, ResourceItem* parent);
    BitmapListResourceItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    bool WriteCpp(wxTextOutputStream& out, int& counter) override;
    bool WriteCppHeaderDecls(wxTextOutputStream& out, wxArrayString& declared) override;
    bool WritePython(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WriteCSharp(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool WritePerl(wxTextOutputStream& out, int& counter, wxArrayString& declared) override;
    bool IsFunctionNameFree(const wxString& name) const override;

    const wxString& GetFunctionName() const { return m_functionName; }
    // Sets the function name and the item name; the caller updates the
    // tree label.
    void SetFunctionName(const wxString& name);

    // The bitmap at a position, or null.
    BitmapItem* GetBitmap(int index) const;

private:
    enum Language { Cpp, Python, CSharp, Perl };
    bool WriteFunction(wxTextOutputStream& out, Language language, int& counter, wxArrayString& declared);

    wxString m_functionName;
};
