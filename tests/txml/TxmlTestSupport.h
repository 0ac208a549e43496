#pragma once
// Helpers shared by the document, text-form and value tests.
#include <gtest/gtest.h>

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

// Each reader in turn: the text form, and the binary form of the same tree.
inline std::vector<std::unique_ptr<TXML::Node>> LoadedBothForms(const std::string& text) {
    std::vector<std::unique_ptr<TXML::Node>> trees;
    trees.push_back(ParseText(text));
    std::vector<unsigned char> binary;
    EXPECT_TRUE(TXML::Node::SaveToXML(trees.back().get(), binary, 2, "t.bin"));
    trees.emplace_back(TXML::Node::LoadFromXML(binary, 2, "t.bin", false));
    EXPECT_NE(nullptr, trees.back());
    return trees;
}

using TestSupport::MessageOf;

}  // namespace TxmlTest
