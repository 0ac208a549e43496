#pragma once
// What the XML fuzz targets do with the input: a document loads it in one form, and whatever tree
// the reader built, whole or cut short by an error, is copied and the copy written in both text
// forms and in the binary form. The binary form must read back into a tree that writes the same
// bytes again; when `textMustReload` is set, the UTF-8 text form must read back too, as a file
// that the system saved must load again. A failed check ends the process with a report, which
// libFuzzer records as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace TxmlFuzz {

[[noreturn]] inline void Fail(const char* what, int format) {
    std::fprintf(stderr, "txml fuzz check failed: %s (form %d)\n", what, format);
    std::abort();
}

// Save and load forms as Node::SaveToXML and Node::LoadFromXML number them.
inline std::vector<unsigned char> Save(const TXML::Node& root, int format) {
    std::vector<unsigned char> bytes;
    if (!TXML::Node::SaveToXML(&root, bytes, format, "fuzz"))
        Fail("a loaded tree could not be written", format);
    return bytes;
}

inline std::unique_ptr<TXML::Node> Load(const std::vector<unsigned char>& bytes, int format, bool quiet) {
    return std::unique_ptr<TXML::Node>(TXML::Node::LoadFromXML(bytes, format, "fuzz", quiet));
}

inline void CheckTree(const TXML::Node& loaded, bool textMustReload) {
    const TXML::Node copy(loaded);

    const std::vector<unsigned char> binary = Save(copy, 2);
    const std::unique_ptr<TXML::Node> back = Load(binary, TXML::Document::FormatBinary, false);
    if (back == nullptr)
        Fail("the binary form of a loaded tree does not load", 2);
    if (Save(*back, 2) != binary)
        Fail("the binary form does not read back the same", 2);

    if (Load(Save(copy, 1), TXML::Document::FormatText, !textMustReload) == nullptr && textMustReload)
        Fail("the UTF-8 text form of a loaded tree does not load", 1);
    // The windows-1251 form writes what that code page lacks as '?', which need not read back.
    Load(Save(copy, 0), TXML::Document::FormatText, true);
}

// The entry of both targets: the input loaded by a document in the given form, then checked.
inline int LoadAndCheck(const std::uint8_t* data, std::size_t size, int format, bool textMustReload) {
    StdLib::MemoryStreamIn stream(static_cast<int>(size), data);
    TXML::Document document;
    try {
        document.LoadFromStream(stream, format, format == TXML::Document::FormatText ? "fuzz.xml" : "fuzz.bin");
    } catch (const TXML::TXMLException&) {
    }
    if (const TXML::Node* root = document.GetRootPtr())
        CheckTree(*root, textMustReload);
    return 0;
}

}  // namespace TxmlFuzz
