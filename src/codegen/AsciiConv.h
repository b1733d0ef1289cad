// The writers build their text from narrow pieces (statement tokens,
// templates, flag names, "%d" formats), and the toolkit turns every such
// piece into wide text through the C library's locale conversion, which
// costs far more than the piece itself. While an AsciiConvScope lives, that
// conversion is replaced by one that copies pure ASCII pieces directly and
// hands any other piece to the converter it replaced, so the result is the
// same byte for byte in every locale the C library has (all of them extend
// ASCII).
#pragma once

#include <wx/strconv.h>

class AsciiFirstConv : public wxMBConv
{
public:
    explicit AsciiFirstConv(const wxMBConv& fallback) : m_fallback(fallback) {}

    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override;
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override;
    size_t GetMBNulLen() const override { return m_fallback.GetMBNulLen(); }
    wxMBConv* Clone() const override { return new AsciiFirstConv(m_fallback); }

private:
    const wxMBConv& m_fallback;
};

// Puts an AsciiFirstConv in the place of the toolkit's C library conversion
// for its lifetime (one generation run on the program's one thread).
class AsciiConvScope
{
public:
    AsciiConvScope();
    ~AsciiConvScope();
    AsciiConvScope(const AsciiConvScope&) = delete;
    AsciiConvScope& operator=(const AsciiConvScope&) = delete;

private:
    wxMBConv* m_saved;
    AsciiFirstConv m_conv;
};
