// ISO-8859-15 ("Latin-9"), the one encoding of resource files and generated
// sources. The codec never fails: a character the encoding cannot hold becomes
// "?", so a stored string's byte count always equals the bytes that follow it.
#pragma once

#include <wx/strconv.h>
#include <wx/string.h>

#include <string>

// Encodes text; sets *replaced (when given) if any character became "?".
// Appends the ISO-8859-15 bytes of text to out (as ToLatin9 gives them).
void AppendLatin9(std::string& out, const wxString& text, bool* replaced = nullptr);
std::string ToLatin9(const wxString& text, bool* replaced = nullptr);
// Encodes length characters into the same number of bytes at out.
void EncodeLatin9(char* out, const wchar_t* text, size_t length, bool* replaced = nullptr);
wxString FromLatin9(const char* bytes, size_t length);
// Decodes length bytes into text, replacing what it held: one allocation at
// most, the characters written straight into the string's storage.
void AssignLatin9(wxString& text, const char* bytes, size_t length);
inline wxString FromLatin9(const std::string& bytes) { return FromLatin9(bytes.data(), bytes.size()); }

// True when every character of the text can be stored in ISO-8859-15.
bool IsLatin9(const wxString& text);
// The characters of text that ISO-8859-15 can't hold, each once, in the
// order they first appear; empty when the text can be stored as it is.
wxString Latin9Unstorable(const wxString& text);
// Adds the characters of text that ISO-8859-15 can't hold to found, each
// character once.
void CollectLatin9Unstorable(const wxString& text, wxString& found);

// The converter given to text streams (generated sources, the source editor).
// It counts the characters it had to replace, so that a caller can warn once.
class Latin9Conv : public wxMBConv
{
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override;
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override;
    size_t GetMBNulLen() const override { return 1; }
    wxMBConv* Clone() const override { return new Latin9Conv; }

    // Number of characters replaced by "?" since the last reset. Text
    // streams keep clones of the converter, so the count is shared by all.
    static unsigned long ReplacedCount();
    static void ResetReplacedCount();
};

// The process-wide converter of resource files and generated sources.
Latin9Conv& ResourceFileConv();
