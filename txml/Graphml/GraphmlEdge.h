#pragma once
// An arrow of a graph drawn in the diagram editor.
#include <string>

namespace XMLUtils {

class GraphmlEdge {
public:
    GraphmlEdge() = default;
    GraphmlEdge(const GraphmlEdge&) = default;
    GraphmlEdge& operator=(const GraphmlEdge&) = default;
    virtual ~GraphmlEdge() = default;

    std::string id;
    std::string source;  // a node id
    std::string target;  // a node id
    // The edge's label text; "0" when it has none.
    std::string label;
};

}  // namespace XMLUtils
