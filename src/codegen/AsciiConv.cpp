/*
 * Converts between narrow and wide text by copying when every unit is below 0x80, and otherwise
 * gives the whole input to the fallback before anything is written to dst. The scope object
 * installs this converter through wxConvLibcPtr and restores the former pointer at its end, so
 * nested scopes must end in reverse order.
 */
#include "codegen/AsciiConv.h"

#include <cstring>
#include <cwchar>

namespace {

// The length of src when srcLen is wxNO_LEN (then with its terminating NUL,
// as the toolkit counts it), or srcLen.
template <class Char>
size_t Span(const Char* src, size_t srcLen, size_t (*length)(const Char*))
{
    // "abc" with wxNO_LEN counts as 4.
    return srcLen == wxNO_LEN ? length(src) + 1 : srcLen;
}

}  // namespace

size_t AsciiFirstConv::ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen) const
{
    const size_t n = Span<char>(src, srcLen, std::strlen);
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(src[i]) >= 0x80)
            return m_fallback.ToWChar(dst, dstLen, src, srcLen);
    if (dst) {
        if (dstLen < n)
            return wxCONV_FAILED;
        for (size_t i = 0; i < n; ++i)
            dst[i] = static_cast<wchar_t>(src[i]);
    }
    return n;
}

size_t AsciiFirstConv::FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen) const
{
    const size_t n = Span<wchar_t>(src, srcLen, std::wcslen);
    for (size_t i = 0; i < n; ++i)
        if (src[i] < 0 || src[i] >= 0x80)
            return m_fallback.FromWChar(dst, dstLen, src, srcLen);
    if (dst) {
        if (dstLen < n)
            return wxCONV_FAILED;
        for (size_t i = 0; i < n; ++i)
            dst[i] = static_cast<char>(src[i]);
    }
    return n;
}

// m_saved must stay declared before m_conv, whose fallback is bound through it.
AsciiConvScope::AsciiConvScope() : m_saved(&wxConvLibc), m_conv(*m_saved)
{
    wxConvLibcPtr = &m_conv;
}

AsciiConvScope::~AsciiConvScope()
{
    wxConvLibcPtr = m_saved;
}
