/*
 * Looks up a language's row by file extension or item kind, the first match winning, and checks
 * the table's order at compile time.
 */
#include "model/CodeLanguages.h"

static_assert(LanguageRow(CodeLanguage::Cpp).language == CodeLanguage::Cpp &&
                  LanguageRow(CodeLanguage::Python).language == CodeLanguage::Python &&
                  LanguageRow(CodeLanguage::CSharp).language == CodeLanguage::CSharp &&
                  LanguageRow(CodeLanguage::Perl).language == CodeLanguage::Perl,
              "the rows are indexed by the language");

std::optional<CodeLanguage> LanguageOfExtension(const wxString& extension)
{
    // The inner loop stops only at the null; C++'s four extensions and null fill all five slots,
    // so a fifth extension needs a larger array.
    for (const CodeLanguageRow& row : kCodeLanguageRows)
        for (const char* const* known = row.extensions; *known; ++known)
            if (extension == *known)
                return row.language;
    return std::nullopt;
}

std::optional<CodeLanguage> LanguageOfSourceFileKind(int kind)
{
    for (const CodeLanguageRow& row : kCodeLanguageRows)
        if (row.sourceFileKind == kind)
            return row.language;
    return std::nullopt;
}
