#pragma once
// Writes a tree in the text form: an XML declaration, then one element per node; a node's typed
// values are child elements named by their type prefix and the value's name, written before its
// child nodes. Lines end in CR LF and nesting is shown by tabs, one per level up to
// kMaxIndentDepth levels: deeper lines keep that indentation, so that a deep tree gives a file
// that grows with the tree, not with the square of its depth (a tree 100,000 levels deep would
// otherwise take some ten thousand million tabs). Readers ignore the indentation.
//
// With the UTF-8 flag the file declares UTF-8 and carries the texts as they are in memory;
// without it the file declares windows-1251 and names and texts are converted to that code page.
#include <cstddef>
#include <string>
#include <string_view>

#include "StdLibrary/IO/IStreamOut.h"
#include "StdLibrary/IO/TextStreamOut.h"
#include "StdLibrary/Std/Encoding.h"
#include "txml/IWriter.h"

namespace TXML {

class Node;

class DOMTextWriter : public IWriter {
public:
    // The stream is not owned; the name must outlive the writer.
    DOMTextWriter(StdLib::IStreamOut& stream, const char* documentName, bool utf8);

    // A null root writes the header line only. A value of an unknown kind throws ESyntaxError.
    void Write(const Node* root) override;

    // The deepest indentation written, in tabs.
    static constexpr std::size_t kMaxIndentDepth = 64;

private:
    void WriteTree(const Node& root);
    // The node's start tag and its values; false when the tag closed the node ("/>").
    bool WriteStart(const Node& node, const std::string& indent);
    static void Indent(std::string& indent, std::size_t depth);
    void WriteAttributes(const Node& node);
    void WriteValue(const Node& node, int index, const std::string& indent);
    // Escapes (and, for windows-1251 files, converts) a name or a text into the output.
    void PutText(std::string_view text);
    void Put(const char* text);
    void Put(const std::string& text) { pending.append(text); }
    void FlushIfFull();
    void Flush();

    StdLib::IStreamOut& stream;
    StdLib::TextStreamOut out;
    bool utf8;
    StdLib::Encoding encoding;
    // Output is gathered here and handed to the stream in large blocks.
    std::string pending;
    std::string converted;
    std::string scratch;
    std::string valueText;
};

}  // namespace TXML
