#pragma once
// Writes a tree in the text form: an XML declaration, then one element per node; a node's typed
// values are child elements named by their type prefix and the value's name, written before its
// child nodes. Lines end in CR LF and nesting is shown by tabs.
//
// With the UTF-8 flag the file declares UTF-8 and carries the texts as they are in memory;
// without it the file declares windows-1251 and names and texts are converted to that code page.
#include <string>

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

private:
    void WriteNode(const Node& node, std::string& indent);
    void WriteAttributes(const Node& node);
    void WriteValue(const Node& node, int index, const std::string& indent);
    // Escapes (and, for windows-1251 files, converts) a name or a text into the output.
    void PutText(const std::string& text);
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
