/*
 * Gathers text from memory, a stream or a local file and turns it into a TinyXML document or an
 * error message. The entry points differ in how they collect the bytes; each then makes a padded
 * copy and ends in ParsePadded, where the nesting scan has to run ahead of the library's recursive
 * parser.
 */
#include "txml/GuardedTinyXml.h"

#include <tinyxml.h>

#include <cstring>
#include <fstream>

#include "StdLibrary/Std/FormatString.h"
#include "txml/TinyXmlNesting.h"

namespace TXML {
namespace {

// "line L, column C: " for a byte offset of the text, both counted from 1.
std::string Where(const std::vector<char>& text, std::size_t at) {
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return StdLib::FormatString("Line %d, column %zu: ", line, at - lineStart + 1);
}

bool ParsePadded(const std::vector<char>& padded, TiXmlDocument& document, std::string& error) {
    // Cleared before the scan, so a text refused for its depth leaves an empty document, not the
    // previous one.
    document.Clear();
    const TinyXmlNesting nesting = ScanTinyXmlNesting(padded, kTinyXmlMaxDepth);
    if (nesting.tooDeep) {
        error = Where(padded, nesting.at) + StdLib::FormatString("elements nested deeper than %d.", kTinyXmlMaxDepth);
        return false;
    }
    document.Parse(padded.data(), nullptr, TIXML_ENCODING_UTF8);
    if (!document.Error()) return true;
    // TinyXML gives no position (row 0) for errors it finds at the end of the text.
    error = document.ErrorRow() > 0 ? StdLib::FormatString("Line %d, column %d: %s", document.ErrorRow(),
                                                           document.ErrorCol(), document.ErrorDesc())
                                    : document.ErrorDesc();
    return false;
}

}  // namespace

std::vector<char> PadForTinyXml(const char* text, std::size_t size) {
    // An empty text may come with a null pointer, as from an empty vector, so memchr and memcpy
    // are both skipped for it.
    const void* zero = size > 0 ? std::memchr(text, '\0', size) : nullptr;
    const std::size_t length = zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : size;
    std::vector<char> padded(length + kTinyXmlPadding, '\0');
    if (length > 0) std::memcpy(padded.data(), text, length);
    return padded;
}

bool ParseTinyXml(const char* text, std::size_t size, TiXmlDocument& document, std::string& error) {
    return ParsePadded(PadForTinyXml(text, size), document, error);
}

bool ParseTinyXmlStream(StdLib::IStreamIn& stream, TiXmlDocument& document, std::string& error) {
    const int size = stream.GetSize() - stream.GetPos();
    std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0));
    for (int done = 0; done < size;) {
        // One call may deliver less than asked for, so reading continues behind the bytes already
        // there.
        const int got = stream.ReadBuf(text.data() + done, size - done);
        if (got <= 0) {
            document.Clear();
            error = "The stream ends early.";
            return false;
        }
        done += got;
    }
    return ParseTinyXml(text.data(), text.size(), document, error);
}

bool LoadTinyXmlFile(const std::string& hostPath, TiXmlDocument& document, std::string& error) {
    std::ifstream file(hostPath, std::ios::binary);
    std::vector<char> bytes;
    if (file) {
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        file.seekg(0, std::ios::beg);
        if (size >= 0) {
            bytes.resize(static_cast<std::size_t>(size));
            file.read(bytes.data(), size);
        }
    }
    // A failed open, a failed seek and a short read all leave the stream in a failed state, so one
    // check covers them.
    if (!file) {
        document.Clear();
        error = "Cannot read the file.";
        return false;
    }
    std::vector<char> padded = PadForTinyXml(bytes.data(), bytes.size());
    // CR LF and a lone CR become LF, in place: the text only shrinks.
    std::size_t out = 0;
    // `out` never overtakes `in`, so no unread byte is overwritten, and a CR in the last place
    // finds the padding at `in + 1`. "a\r\nb" becomes "a\nb"; the byte left over is zeroed below.
    for (std::size_t in = 0; padded[in] != '\0'; ++in) {
        if (padded[in] == '\r') {
            padded[out++] = '\n';
            if (padded[in + 1] == '\n') ++in;
        } else {
            padded[out++] = padded[in];
        }
    }
    std::fill(padded.begin() + static_cast<std::ptrdiff_t>(out), padded.end(), '\0');
    // ParsePadded clears the document's children but not its value, so the path set here survives.
    document.SetValue(hostPath);
    return ParsePadded(padded, document, error);
}

}  // namespace TXML
