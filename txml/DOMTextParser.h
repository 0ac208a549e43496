#pragma once
// Reads a tree from the text form. The whole input is one root element (after an optional
// header); anything after the root's end is ignored. The reader works on the stream's memory
// directly when the stream holds its data in memory, and on its own copy otherwise.
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "txml/IReader.h"
#include "txml/TextSyntaxParser.h"

namespace TXML {

class Node;

class DOMTextParser : public TextSyntaxParser, public IReader {
public:
    // The stream is not owned; the name must outlive the reader.
    DOMTextParser(StdLib::IStreamIn& stream, const char* documentName);

    // Throws ESyntaxError at the first error; the root is handed over as soon as it exists.
    void Load(Node*& root) override;

private:
    void ReadTree(Node& root, const StdLib::BaseParser::Position& rootPlace);
    // Reads the attributes of a start tag; true when content follows (">"), false for "/>".
    bool ReadAttributes(Node& node);
    void ReadValue(Node& node, int type, const StdLib::RefString& elementName,
                   const StdLib::BaseParser::Position& place);

    std::string valueName;
    std::string attrName;
    std::string nodeName;
    std::vector<unsigned char> dataBuffer;  // the input, when the stream does not hold it in memory
};

}  // namespace TXML
