#include "xrcimport/XrcNames.h"

#include "xrcimport/XrcSource.h"

#include "model/Identifiers.h"

#include <wx/defs.h>


namespace {

// The stock names the designer stores with their value.
struct StockValue
{
    const char* name;
    int value;
};
const StockValue kStockValues[] = {
    {"wxID_OK", wxID_OK},
    {"wxID_CANCEL", wxID_CANCEL},
    {"wxID_YES", wxID_YES},
};

}  // namespace

bool IsImportableName(const wxString& name, CodeNameKind kind)
{
    // An empty name stays automatic: it names nothing.
    return !name.empty() && IsCodeIdentifier(name, kind);
}

int ImportedIdValue(const wxString& name)
{
    for (const StockValue& stock : kStockValues)
        if (SameAscii(name, stock.name))
            return stock.value;
    return -1;
}
