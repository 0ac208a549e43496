#pragma once
// A box of a graph drawn in the diagram editor: a shape node or a UML-class node.
#include <cstdint>
#include <string>
#include <vector>

namespace XMLUtils {

class GraphmlNode {
public:
    static constexpr int KindShape = 0;
    static constexpr int KindUMLClass = 1;

    GraphmlNode() = default;
    GraphmlNode(const GraphmlNode&) = default;
    GraphmlNode& operator=(const GraphmlNode&) = default;
    virtual ~GraphmlNode() = default;

    std::string id;
    std::string label;
    // The drawn shape's type; empty for UML-class nodes.
    std::string shapeType;
    // The fill colour, ARGB with alpha 255.
    std::uint32_t color = 0;
    // The class box's attribute section; empty for shape nodes.
    std::string attributes;
    int kind = KindShape;
    // Ids of the edges leaving and entering the node, in file order.
    std::vector<std::string> outgoingEdges;
    std::vector<std::string> incomingEdges;
};

}  // namespace XMLUtils
