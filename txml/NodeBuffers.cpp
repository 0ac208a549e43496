// Whole trees to and from byte buffers, in any document format.
#include <ostream>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "txml/BinaryReader.h"
#include "txml/BinaryWriter.h"
#include "txml/DOMTextParser.h"
#include "txml/DOMTextWriter.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace TXML {

namespace {
// The error-log sites keep the source names and lines by which these lines are known.
constexpr const char* kLogSource = ".\\Source\\TXMLNode";
}  // namespace

// Picks the writer by format and lets it fill a memory stream; `out` receives the bytes only after
// the writer has finished, so a TXML exception midway leaves it empty. A null node gives false
// without a log line. Other exceptions, such as std::bad_alloc from the final copy, reach the
// caller.
bool Node::SaveToXML(const Node* node, std::vector<unsigned char>& out, int format, const char* name) {
    out.clear();
    if (node == nullptr)
        return false;
    const char* writerName = name != nullptr ? name : "Node::SaveToXML";
    try {
        StdLib::MemoryStreamOut stream(2048, 4096, -1);
        switch (format) {
            case 0:
            case 1: {
                // Formats 0 and 1 share this writer; the flag is true only for 1, the UTF-8 form.
                DOMTextWriter writer(stream, writerName, format == 1);
                writer.Write(node);
                break;
            }
            case 2:
            case 3: {
                // Format 3 is the byte-swapped binary form, as for documents.
                BinaryWriter writer(stream, writerName, format == 3 ? BinaryWriter::OptionSwapBytes : 0);
                writer.Write(node);
                break;
            }
            default: throw EFileIOException(StdLib::FormatString("Unknown TXML save format: %d!", format));
        }
        // The stream ends with the try block, so its bytes are copied out here.
        out.assign(stream.GetBuffer().begin(), stream.GetBuffer().end());
        return true;
    } catch (const TXMLException& e) {
        out.clear();
        StdLib::ErrorStream() << StdLib::LogPrefix{kLogSource, 111, "TXML", "TXML::Node::SaveToXML"}
                              << "Node::SaveToXML Error: " << e.what() << std::endl;
        return false;
    }
}

// The caller owns the returned tree and must delete it. Empty data gives null with no log line,
// even when `quiet` is false.
Node* Node::LoadFromXML(const std::vector<unsigned char>& data, int format, const char* name, bool quiet) {
    if (data.empty())
        return nullptr;
    const char* readerName = name != nullptr ? name : "Node::LoadFromXML";
    // Declared outside the try block so that the handler can delete whatever a reader had stored
    // here; while it is still null, that delete does nothing.
    Node* root = nullptr;
    try {
        StdLib::MemoryStreamIn stream(static_cast<int>(data.size()), data.data());
        if (format == Document::FormatAuto) {
            // The size test must come first, because the signature check gets a pointer without a
            // length. A 5-byte buffer therefore skips the check and is read as text, as is a
            // longer one without the signature.
            format = data.size() >= 8 && Document::IsBinarySignature(data.data()) ? Document::FormatBinary
                                                                                  : Document::FormatText;
        }
        if (format == Document::FormatBinary) {
            BinaryReader reader(stream, readerName);
            reader.Load(root);
        } else if (format == Document::FormatText) {
            DOMTextParser reader(stream, readerName);
            reader.Load(root);
        } else {
            throw EFileIOException(StdLib::FormatString("Unknown TXML load format: %d!", format));
        }
        // The reader is already destroyed here; a tree built in an arena stays valid because its
        // root holds that arena.
        return root;
    } catch (const TXMLException& e) {
        delete root;
        // `quiet` silences only the log line; the result is null either way.
        if (!quiet) {
            StdLib::ErrorStream() << StdLib::LogPrefix{kLogSource, 158, "TXML", "TXML::Node::LoadFromXML"}
                                  << "Node::LoadFromXML Error: " << e.what() << std::endl;
        }
        return nullptr;
    }
}

}  // namespace TXML
