/*
 * Appends each written string, encoded, to a byte string the caller owns, which must outlive the
 * stream. The constructor turns the document's line end mode into the toolkit's, and WriteString
 * picks its path by that.
 */
#include "codegen/EncodedStream.h"

#include "model/Latin9.h"

EncodedTextStream::EncodedTextStream(std::string& bytes, int lineEndMode)
    : wxTextOutputStream(sink, StreamEol(lineEndMode), ResourceFileConv()), m_bytes(bytes)
{
}

wxEOL EncodedTextStream::StreamEol(int mode)
{
    switch (mode) {
    case 2:
        return wxEOL_MAC;
    case 3:
        return wxEOL_DOS;
    default:
        return wxEOL_UNIX;
    }
}

void EncodedTextStream::WriteString(const wxString& text)
{
    // LF line ends, the usual case, need no second look at the piece.
    if (m_mode == wxEOL_UNIX) {
        AppendLatin9(m_bytes, text, &m_replaced);
        return;
    }
    // Encoded before the search, so that line ends are found and replaced in the final bytes.
    const std::string piece = ToLatin9(text, &m_replaced);
    if (piece.find('\n') == std::string::npos) {
        m_bytes += piece;
        return;
    }
    const char* lineEnd = m_mode == wxEOL_DOS ? "\r\n" : "\r";
    for (char c : piece) {
        if (c == '\n')
            m_bytes += lineEnd;
        else
            m_bytes += c;
    }
}
