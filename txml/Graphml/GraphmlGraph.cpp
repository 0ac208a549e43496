/*
 * Reads a GraphML document through TinyXML into a list of nodes and a list of edges. Both load
 * methods end in ParseDocument, which takes the run of node elements first and then the run of
 * edges. That order matters, because LoadEdge looks up both ends among the loaded nodes and
 * records the edge's id in them. A document that cannot be loaded or is empty throws, while an
 * unexpected structure inside it is reported by GRAPHML_CHECK and the element, or the rest of the
 * graph, is left out.
 */
#include "txml/Graphml/GraphmlGraph.h"

#include <tinyxml.h>

#include <cstring>
#include <stdexcept>

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/GuardedTinyXml.h"

// A check whose report names the condition in the editor's terms rather than in the words of
// the expression written here.
#define GRAPHML_CHECK(condition, text) \
    (static_cast<bool>(condition)      \
         ? true                        \
         : (::StdLib::AssertSite::Failed(text, __FILE__, __LINE__, __PRETTY_FUNCTION__), false))

namespace XMLUtils {
namespace {

constexpr const char* kElementCheck = "root->FirstChild()->Type() == TiXmlNode::ELEMENT";
constexpr const char* kTextCheck = "tnode->FirstChild()->Type() == TiXmlNode::TEXT";

bool IsElement(const TiXmlNode* node) { return node != nullptr && node->Type() == TiXmlNode::TINYXML_ELEMENT; }
bool IsText(const TiXmlNode* node) { return node != nullptr && node->Type() == TiXmlNode::TINYXML_TEXT; }

// A null node, a node that is not an element and a missing attribute all give an empty string, so
// callers cannot tell them apart.
std::string AttributeOf(const TiXmlNode* node, const char* name) {
    const TiXmlElement* element = node ? node->ToElement() : nullptr;
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

// Two hexadecimal digits of the colour text; 0 when they do not parse.
std::uint32_t Channel(const char* text) {
    int value = 0;
    StdLib::ParseIntRadix(text, 2, value, 16);
    // The mask keeps the result within one byte, so the caller's shifts cannot spill into a
    // neighbouring channel.
    return static_cast<std::uint32_t>(value) & 0xFFu;
}

}  // namespace

GraphmlGraph::GraphmlGraph(const std::string& name) { LoadFromFileName(name); }

GraphmlGraph::GraphmlGraph(StdLib::IStreamIn& stream) { LoadFromFile(stream); }

void GraphmlGraph::LoadFromFileName(const std::string& name) {
    // The name is kept as given, for messages; the host path serves only to open the file.
    fileName = name;
    TiXmlDocument document;
    std::string error;
    if (!TXML::LoadTinyXmlFile(FileUtils::ToHostPath(name), document, error))
        throw std::runtime_error(StdLib::FormatString("Can not load file '%s'. %s", name.c_str(), error.c_str()));
    ParseDocument(document);
}

void GraphmlGraph::LoadFromFile(StdLib::IStreamIn& stream) {
    fileName = stream.GetName();
    TiXmlDocument document;
    std::string error;
    if (!TXML::ParseTinyXmlStream(stream, document, error))
        throw std::runtime_error(StdLib::FormatString("Can not parse graphml document from file stream '%s'. %s",
                                                      fileName.c_str(), error.c_str()));
    ParseDocument(document);
}

void GraphmlGraph::ParseDocument(const TiXmlDocument& document) {
    const TiXmlNode* first = document.FirstChild();
    // Thrown before the lists are cleared, so an empty document leaves the earlier graph in place,
    // though `fileName` is already the new one.
    if (first == nullptr) throw std::runtime_error(StdLib::FormatString("Can not load file '%s'", fileName.c_str()));

    nodes.clear();
    edges.clear();
    // The search starts after the document's first node, normally the XML declaration, so the
    // outer element has to follow something.
    const TiXmlNode* graphml = first->NextSiblingElement();
    // NextSibling looks past the first child, so "graph" is found only when another child, such as
    // a key definition, stands before it.
    const TiXmlNode* root = graphml && graphml->FirstChild() ? graphml->FirstChild()->NextSibling("graph") : nullptr;
    if (!GRAPHML_CHECK(root, "root")) return;
    const TiXmlNode* node = root->FirstChild();
    // Only reports; with a first child that is not an element, neither loop below runs.
    GRAPHML_CHECK(node == nullptr || IsElement(node), kElementCheck);
    if (!GRAPHML_CHECK(node, "node")) return;

    // The run ends at the first sibling that is not a "node" element, and nodes after that point
    // are not read.
    while (IsElement(node) && std::strcmp(node->Value(), "node") == 0) {
        const TiXmlNode* data = node->FirstChild();
        // The kind of a node is the name of the first element inside its first child. Other kinds
        // are passed over without a report.
        const TiXmlNode* tnode = data ? data->FirstChild() : nullptr;
        if (GRAPHML_CHECK(tnode, "tnode")) {
            if (std::strcmp(tnode->Value(), "y:ShapeNode") == 0)
                LoadShapeNode(node);
            else if (std::strcmp(tnode->Value(), "y:UMLClassNode") == 0)
                LoadUMLClass(node);
        }
        node = node->NextSibling();
    }

    // Goes on from the sibling where the node loop stopped, so edges must follow the nodes
    // directly.
    while (IsElement(node) && std::strcmp(node->Value(), "edge") == 0) {
        LoadEdge(node);
        node = node->NextSibling();
    }
}

// Goes down three levels, from the edge to its first child, to that one's first child and to the
// first child again, then along the siblings to the label. All three levels must exist, even for
// an edge without a label.
void GraphmlGraph::LoadEdge(const TiXmlNode* node) {
    const TiXmlNode* tnode = node->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;

    GraphmlEdge edge;
    edge.id = AttributeOf(node, "id");
    edge.source = AttributeOf(node, "source");
    edge.target = AttributeOf(node, "target");
    edge.label = "0";
    tnode = tnode->NextSibling("y:EdgeLabel");
    if (tnode != nullptr && tnode->FirstChild() != nullptr) {
        if (GRAPHML_CHECK(IsText(tnode->FirstChild()), kTextCheck)) edge.label = tnode->FirstChild()->Value();
    }

    // An edge that names a missing node is left out after the report: nothing could hold its ends.
    GraphmlNode* source = FindNode(edge.source);
    // Both ends are looked up before either is changed, so an edge with one missing end leaves no
    // id behind in the other node.
    GraphmlNode* target = FindNode(edge.target);
    if (source == nullptr || target == nullptr) return;
    source->outgoingEdges.push_back(edge.id);
    target->incomingEdges.push_back(edge.id);
    // Must stay last, because the move takes the id that the two lines above copy.
    edges.push_back(std::move(edge));
}

// Walks forward only: after the first child of the shape element come the fill, the label and one
// more element, in this order. Null outputs are skipped, but their elements must still be there.
// After a null result some outputs may already be filled, so the caller has to drop them.
const TiXmlNode* GraphmlGraph::LoadCommonNodeAttributes(const TiXmlNode* node, std::string* id, std::string* label,
                                                        std::uint32_t* color, std::string* shapeType) {
    if (!GRAPHML_CHECK(node, "node")) return nullptr;
    const TiXmlNode* tnode = node->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;

    tnode = tnode->NextSibling("y:Fill");
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;
    if (color != nullptr) {
        // The text is read as a "#" and three pairs of digits: "#FF8000" gives 0xFFFF8000. Alpha
        // is always full, and a text that is too short leaves opaque black.
        const std::string text = AttributeOf(tnode, "color");
        *color = 0xFF000000u;
        if (GRAPHML_CHECK(text.size() >= 7, "color.size() >= 7"))
            *color |= Channel(text.c_str() + 1) << 16 | Channel(text.c_str() + 3) << 8 | Channel(text.c_str() + 5);
    }

    tnode = tnode->NextSibling("y:NodeLabel");
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;
    if (id != nullptr) *id = AttributeOf(node, "id");
    // A label without text makes the whole node fail, not just its label.
    if (!GRAPHML_CHECK(tnode->FirstChild(), "tnode->FirstChild()")) return nullptr;
    if (!GRAPHML_CHECK(IsText(tnode->FirstChild()), kTextCheck)) return nullptr;
    if (label != nullptr) *label = tnode->FirstChild()->Value();

    // Takes whatever follows the label, without checking its name; a missing "type" gives an empty
    // shape type.
    tnode = tnode->NextSibling();
    if (!GRAPHML_CHECK(tnode, "tnode")) return nullptr;
    if (shapeType != nullptr) *shapeType = AttributeOf(tnode, "type");
    return tnode;
}

void GraphmlGraph::LoadShapeNode(const TiXmlNode* node) {
    const TiXmlNode* tnode = node->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    if (!GRAPHML_CHECK(!std::strcmp(tnode->Value(), "y:ShapeNode"), "!strcmp(tnode->Value(), \"y:ShapeNode\")")) return;

    // Filled as a local object and added only once everything was read, so the list gets no
    // half-loaded node.
    GraphmlNode result;
    if (LoadCommonNodeAttributes(node, &result.id, &result.label, &result.color, &result.shapeType) == nullptr) return;
    result.kind = GraphmlNode::KindShape;
    nodes.push_back(std::move(result));
}

void GraphmlGraph::LoadUMLClass(const TiXmlNode* node) {
    const TiXmlNode* tnode = node->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    if (!GRAPHML_CHECK(!std::strcmp(tnode->Value(), "y:UMLClassNode"), "!strcmp(tnode->Value(), \"y:UMLClassNode\")"))
        return;

    GraphmlNode result;
    if (LoadCommonNodeAttributes(node, &result.id, &result.label, &result.color, nullptr) == nullptr) return;
    // `tnode` is still the class element here, since the helper walked with a pointer of its own.
    // From its first child the walk goes on to "y:UML", whose first child holds the attribute
    // text.
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->NextSibling("y:UML");
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    tnode = tnode->FirstChild();
    if (!GRAPHML_CHECK(tnode, "tnode")) return;
    // A class whose attribute element is empty is reported and left out.
    if (!GRAPHML_CHECK(tnode->FirstChild(), "tnode->FirstChild()")) return;
    if (!GRAPHML_CHECK(IsText(tnode->FirstChild()), kTextCheck)) return;
    result.attributes = tnode->FirstChild()->Value();
    result.kind = GraphmlNode::KindUMLClass;
    nodes.push_back(std::move(result));
}

// The search runs to the end, so of several nodes with the same id the last one wins. The pointer
// leads into the list and does not survive another load, which clears it.
const GraphmlNode* GraphmlGraph::FindNode(const std::string& id) const {
    const GraphmlNode* node = nullptr;
    for (const GraphmlNode& entry : nodes)
        if (entry.id == id) node = &entry;
    Assert(node);
    return node;
}

GraphmlNode* GraphmlGraph::FindNode(const std::string& id) {
    // Casting const away is allowed because this overload is called on an object that is not
    // const.
    return const_cast<GraphmlNode*>(static_cast<const GraphmlGraph&>(*this).FindNode(id));
}

// Follows the same rules as FindNode: the last match wins, and an unknown id trips the assertion
// and gives null if execution goes on.
const GraphmlEdge* GraphmlGraph::FindEdge(const std::string& id) const {
    const GraphmlEdge* edge = nullptr;
    for (const GraphmlEdge& entry : edges)
        if (entry.id == id) edge = &entry;
    Assert(edge);
    return edge;
}

GraphmlEdge* GraphmlGraph::FindEdge(const std::string& id) {
    return const_cast<GraphmlEdge*>(static_cast<const GraphmlGraph&>(*this).FindEdge(id));
}

}  // namespace XMLUtils
