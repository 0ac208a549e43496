#pragma once
// A graph saved as GraphML by the diagram editor (with its y: extension elements), kept as
// plain node and edge records. Only what the game's diagrams use is read, and the reader relies
// on the editor's own element order: departures from it are reported as assertion failures and
// the element concerned is left out.
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "txml/Graphml/GraphmlEdge.h"
#include "txml/Graphml/GraphmlNode.h"

class TiXmlDocument;
class TiXmlNode;

namespace XMLUtils {

class GraphmlGraph {
public:
    GraphmlGraph() = default;
    explicit GraphmlGraph(const std::string& fileName);
    explicit GraphmlGraph(StdLib::IStreamIn& stream);

    // A file of the local disk; std::runtime_error when it cannot be loaded.
    void LoadFromFileName(const std::string& fileName);
    // The rest of the stream; std::runtime_error when it cannot be parsed.
    void LoadFromFile(StdLib::IStreamIn& stream);
    // Replaces the node and edge lists by those of the document.
    void ParseDocument(const TiXmlDocument& document);

    // The last entry with the id; an assertion failure and null when there is none.
    GraphmlNode* FindNode(const std::string& id);
    const GraphmlNode* FindNode(const std::string& id) const;
    GraphmlEdge* FindEdge(const std::string& id);
    const GraphmlEdge* FindEdge(const std::string& id) const;

    const std::vector<GraphmlNode>& GetNodes() const { return nodes; }
    const std::vector<GraphmlEdge>& GetEdges() const { return edges; }
    const std::string& GetFileName() const { return fileName; }

private:
    void LoadShapeNode(const TiXmlNode* node);
    void LoadUMLClass(const TiXmlNode* node);
    // Reads the wanted outputs (null: not wanted) and returns the element after the node label,
    // or null after an assertion failure.
    const TiXmlNode* LoadCommonNodeAttributes(const TiXmlNode* node, std::string* id, std::string* label,
                                              std::uint32_t* color, std::string* shapeType);
    void LoadEdge(const TiXmlNode* node);

    std::vector<GraphmlNode> nodes;
    std::vector<GraphmlEdge> edges;
    std::string fileName;
};

}  // namespace XMLUtils
