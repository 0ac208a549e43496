#pragma once
// Helpers shared by the document, text-form and value tests.
#include "support/MessageOf.h"
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/DOMTextParser.h"
#include "txml/DOMTextWriter.h"
#include "txml/Node.h"

namespace TxmlTest {

// The tree read from the text; exceptions pass through (the partial tree is freed).
inline std::unique_ptr<TXML::Node> ParseText(const std::string& text, const char* name = "t.xml") {
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    TXML::DOMTextParser parser(in, name);
    TXML::Node* root = nullptr;
    try {
        parser.Load(root);
    } catch (...) {
        delete root;
        throw;
    }
    return std::unique_ptr<TXML::Node>(root);
}

inline std::string WriteText(const TXML::Node* root, bool utf8, const char* name = "t.xml") {
    StdLib::MemoryStreamOut out;
    TXML::DOMTextWriter writer(out, name, utf8);
    writer.Write(root);
    const std::vector<std::uint8_t>& bytes = out.GetBuffer();
    return std::string(bytes.begin(), bytes.end());
}

using TestSupport::MessageOf;

}  // namespace TxmlTest
