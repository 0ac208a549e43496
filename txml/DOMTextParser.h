#pragma once
// Reads a tree from the text form. The whole input is one root element (after an optional
// header); anything after the root's end is ignored. The reader works on the stream's memory
// directly when the stream holds its data in memory, and on its own copy otherwise.
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "txml/IReader.h"
#include "txml/TextSyntaxParser.h"
#include "txml/NameTable.h"

namespace TXML {

class Node;
class NodeArena;

class DOMTextParser : public TextSyntaxParser, public IReader {
public:
    // The stream is not owned; the name must outlive the reader.
    DOMTextParser(StdLib::IStreamIn& stream, const char* documentName);
    ~DOMTextParser() override;

    // Throws ESyntaxError at the first error; the root is handed over as soon as it exists.
    void Load(Node*& root) override;

private:
    void ReadTree(Node& root, Place rootPlace);
    // Reads the attributes of a start tag; true when content follows (">"), false for "/>".
    bool ReadAttributes(Node& node);
    void ReadValue(Node& node, int type, const StdLib::RefString& elementName,
                   Place place);

    // Siblings tend to look alike (the rows of a table, the levels of a tree), so a new node
    // reserves room for what the last finished node at its depth held: that spares it the large
    // reserves a node makes for its first child, attribute and value, and the growth after them.
    struct Shape {
        int attrs = 0;
        int values = 0;
        int children = 0;
    };
    void ReserveLikeSibling(Node& node, size_t depth);
    // The name of the input bytes `run`, kept once per document.
    const std::string* KeptName(const StdLib::RefString& run);
    void NoteShape(const Node& node, size_t depth);

    std::string attrName;
    std::string nodeName;
    std::vector<Shape> shapes;  // by depth, the root's at 0
    // The value element being read; a member, as clearing a fresh one costs more than reading it.
    ValueElement element;
    std::vector<unsigned char> dataBuffer;  // the input, when the stream does not hold it in memory
    NameTable names;
    // What the nodes read are built in; held by the reader until it is gone.
    NodeArena* arena = nullptr;
};

}  // namespace TXML
