// The text stream every generated file is written through: each piece is
// encoded straight into the file's bytes (ISO-8859-15, a character it cannot
// hold as "?"), with the document's line ends, exactly as the toolkit's text
// stream over a byte stream would write it, without its per-piece buffers.
#pragma once

#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <string>

namespace encoded_stream_detail {

// The byte stream under the text stream: nothing reaches it. A base of the
// stream so that it exists before the text stream that refers to it.
struct NullSink : public wxOutputStream
{
protected:
    size_t OnSysWrite(const void*, size_t size) override { return size; }
};

struct SinkHolder
{
    NullSink sink;
};

}  // namespace encoded_stream_detail

class EncodedTextStream : private encoded_stream_detail::SinkHolder, public wxTextOutputStream
{
public:
    // lineEndMode is the document's: 0 the platform's own (LF here), 1 LF,
    // 2 CR, 3 CR LF; any other value (a damaged file) gives LF.
    EncodedTextStream(std::string& bytes, int lineEndMode);

    void WriteString(const wxString& text) override;

    // True when a character had to be written as "?".
    bool Replaced() const { return m_replaced; }

private:
    static wxEOL StreamEol(int mode);

    std::string& m_bytes;
    bool m_replaced = false;
};
