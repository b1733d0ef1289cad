// One bitmap list of the document. Its function name is at the same time
// its tree label; from it every language gets one function that returns the
// bitmap for an index (or for the bitmap's identifier constant).
#pragma once

#include "model/ResourceItem.h"

#include <cstdint>

class BitmapItem;

class BitmapListResourceItem : public ResourceItem
{
public:
    BitmapListResourceItem(const wxString& functionName, ResourceItem* parent);
    BitmapListResourceItem(RecordReader& in, ResourceItem* parent);

    bool Save(RecordWriter& out) const override;

    // Code: the list function (the other languages declare the bitmaps'
    // identifier constants first); Declarations: the constants and, in the
    // C++ header, the prototype. False when a PNG file could not be written.
    bool Write(CodeContext& ctx) override;
    // Reports the function name, then the bitmaps'.
    void VisitCodeNames(CodeNameVisitor& visitor) const override;

    const wxString& GetFunctionName() const { return m_functionName; }
    // Sets the function name and the item name; the caller updates the
    // tree label.
    void SetFunctionName(const wxString& name);

    // The bitmap at a position, or null.
    BitmapItem* GetBitmap(int index) const;

    // A number no other list object of the process has: an undo step finds
    // the list again by it, not by a name that may have changed since.
    uint64_t GetSerial() const { return m_serial; }

private:
    bool WriteFunction(CodeContext& ctx);

    wxString m_functionName;
    uint64_t m_serial;
};
