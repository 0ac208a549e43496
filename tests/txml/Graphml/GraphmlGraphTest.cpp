/*
 * Reads GraphML diagrams into lists of nodes and edges, from a file path or from a named stream,
 * and checks fields, lookups and error handling. One diagram comes from disk; the others are put
 * together by ShapeNode, Edge and Graph, so that a test shows just the part that matters. Bad
 * entries inside a readable document raise an assertion box and are skipped, while unreadable
 * input makes the constructor throw, so BoxCapture has to be in place before a graph with bad
 * entries is built.
 */
#include "txml/Graphml/GraphmlGraph.h"

#include <gtest/gtest.h>

#include <string>

#include "StdLibrary/IO/FileStreamIn.h"
#include "support/BoxCapture.h"
#include "support/NamedMemoryStream.h"
#include "support/TestPaths.h"

namespace {

using XMLUtils::GraphmlGraph;
using XMLUtils::GraphmlNode;

// A diagram as the editor saves it, kept beside the tests.
std::string SampleGraph() { return std::string(TestPaths::SourceDir()) + "/tests/txml/Graphml/diagram.graphml"; }

using NamedStream = TestSupport::NamedMemoryStream;

// The arguments go into the markup unescaped, so they must not contain quotes, angle brackets or
// ampersands.
std::string ShapeNode(const std::string& id, const std::string& color, const std::string& label) {
    return "<node id=\"" + id + "\"><data key=\"d6\"><y:ShapeNode><y:Geometry/><y:Fill color=\"" + color +
           "\"/><y:NodeLabel>" + label + "</y:NodeLabel><y:Shape type=\"rectangle\"/></y:ShapeNode></data></node>";
}

// Writes no label element; in the editor's diagram such an edge gets the label 0.
std::string Edge(const std::string& id, const std::string& source, const std::string& target) {
    return "<edge id=\"" + id + "\" source=\"" + source + "\" target=\"" + target +
           "\"><data key=\"d10\"><y:PolyLineEdge><y:Path/></y:PolyLineEdge></data></edge>";
}

std::string Graph(const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml xmlns:y=\"http://www.yworks.com/xml/graphml\">"
           "<key id=\"d6\"/><graph id=\"G\">" +
           content + "</graph></graphml>";
}

TEST(GraphmlGraph, ReadsTheEditorsDiagram) {
    GraphmlGraph graph(SampleGraph());
    EXPECT_EQ(SampleGraph(), graph.GetFileName());

    // The generic node n3 is not one the reader knows: it is left out, and n4 after it is read.
    const std::vector<GraphmlNode>& nodes = graph.GetNodes();
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(4u, nodes.size());
    EXPECT_EQ("n0", nodes[0].id);
    EXPECT_EQ("Forge", nodes[0].label);
    EXPECT_EQ("rectangle", nodes[0].shapeType);
    // Colours come out with full alpha in the top byte.
    EXPECT_EQ(0xFFFF0000u, nodes[0].color);
    EXPECT_EQ(GraphmlNode::KindShape, nodes[0].kind);
    EXPECT_EQ("", nodes[0].attributes);
    EXPECT_EQ(0xFF008000u, nodes[1].color);
    EXPECT_EQ("roundrectangle", nodes[1].shapeType);

    const GraphmlNode& guild = nodes[2];
    EXPECT_EQ("Guild", guild.label);
    EXPECT_EQ(GraphmlNode::KindUMLClass, guild.kind);
    EXPECT_EQ("level=2; cost=500", guild.attributes);
    // A class node has no shape, so the field stays empty.
    EXPECT_EQ("", guild.shapeType);
    EXPECT_EQ(0xFFFFCC00u, guild.color);
    EXPECT_EQ("n4", nodes[3].id);

    ASSERT_EQ(3u, graph.GetEdges().size());
    EXPECT_EQ("requires", graph.FindEdge("e0")->label);
    EXPECT_EQ("0", graph.FindEdge("e1")->label);  // no label element
    EXPECT_EQ("0", graph.FindEdge("e2")->label);  // an empty label element
    EXPECT_EQ("n2", graph.FindEdge("e2")->source);
    EXPECT_EQ("n4", graph.FindEdge("e2")->target);

    // Nodes refer to their edges by id, in the order of the edges, so an edge itself is fetched
    // with FindEdge.
    EXPECT_EQ((std::vector<std::string>{"e0", "e1"}), graph.FindNode("n0")->outgoingEdges);
    EXPECT_TRUE(graph.FindNode("n0")->incomingEdges.empty());
    EXPECT_EQ((std::vector<std::string>{"e1"}), guild.incomingEdges);
    EXPECT_EQ((std::vector<std::string>{"e2"}), guild.outgoingEdges);
}

TEST(GraphmlGraph, LoadsFromAStreamUnderItsName) {
    StdLib::FileStreamIn stream(SampleGraph().c_str());
    GraphmlGraph graph(stream);
    EXPECT_EQ(SampleGraph(), graph.GetFileName());
    EXPECT_EQ(4u, graph.GetNodes().size());
}

// Both entries with the same id are read, and the lookup gives the later one.
TEST(GraphmlGraph, LookupsFindTheLastEntryAndReportMissingOnes) {
    NamedStream stream(Graph(ShapeNode("a", "#000000", "first") + ShapeNode("a", "#000000", "second")), "g.graphml");
    GraphmlGraph graph(stream);
    EXPECT_EQ("second", graph.FindNode("a")->label);
    EXPECT_TRUE(graph.GetEdges().empty());

    // A missing id raises one assertion box and returns null, so two lookups must leave two boxes,
    // in call order.
    TestSupport::BoxCapture boxes;
    EXPECT_EQ(nullptr, graph.FindNode("zz"));
    EXPECT_EQ(nullptr, graph.FindEdge("zz"));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Assert failed, node, "));
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("XMLUtils::GraphmlGraph::FindNode"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find("Assert failed, edge, "));
}

TEST(GraphmlGraph, AnEdgeToAMissingNodeIsReportedAndLeftOut) {
    TestSupport::BoxCapture boxes;
    NamedStream stream(Graph(ShapeNode("a", "#000000", "A") + ShapeNode("b", "#000000", "B") + Edge("e0", "a", "ghost") +
                             Edge("e1", "a", "b")),
                       "g.graphml");
    GraphmlGraph graph(stream);
    EXPECT_EQ(1u, boxes.Boxes().size());
    ASSERT_EQ(1u, graph.GetEdges().size());
    EXPECT_EQ("e1", graph.GetEdges()[0].id);
    // The skipped edge must not stay in the list of its existing source node either, or that list
    // would name an edge that FindEdge cannot find.
    EXPECT_EQ((std::vector<std::string>{"e1"}), graph.FindNode("a")->outgoingEdges);
}

TEST(GraphmlGraph, ANodeMissingItsLabelIsReportedAndLeftOut) {
    TestSupport::BoxCapture boxes;
    NamedStream stream(Graph("<node id=\"x\"><data><y:ShapeNode><y:Geometry/><y:Fill color=\"#FFFFFF\"/></y:ShapeNode>"
                             "</data></node>" +
                             ShapeNode("y", "#FFFFFF", "Y")),
                       "g.graphml");
    GraphmlGraph graph(stream);
    ASSERT_EQ(1u, boxes.Boxes().size());
    // The box names the failed check, and the node after the bad one is still read.
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Assert failed, tnode, "));
    ASSERT_EQ(1u, graph.GetNodes().size());
    EXPECT_EQ("y", graph.GetNodes()[0].id);
}

TEST(GraphmlGraph, UnreadableInputThrowsWithTheNameAndTheReason) {
    std::string deep;
    // Far more levels than the reader allows. The limit is 256: graphml takes 9 characters and 255
    // nodes of 6 characters bring the text to 1539, so the element one level too deep starts at
    // column 1540, as the table expects.
    for (int i = 0; i < 50000; ++i) deep += "<node>";
    // The second row ends inside a character: 0xF0 starts a four-byte UTF-8 sequence, and nothing
    // follows it.
    const std::pair<std::string, std::string> cases[] = {
        {"<graphml><graph>", "Error reading Element value."},
        {std::string("<graphml>\xF0", 10), "Error reading Element value."},
        {"<graphml>" + deep, "Line 1, column 1540: elements nested deeper than 256."},
    };
    for (const auto& [text, reason] : cases) {
        NamedStream broken(text, "broken.graphml");
        try {
            GraphmlGraph graph(broken);
            // Records the failure and goes on, so that the remaining rows are still tried.
            ADD_FAILURE() << "no exception for " << text.substr(0, 20);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ("Can not parse graphml document from file stream 'broken.graphml'. " + reason, e.what());
        }
    }
    try {
        GraphmlGraph graph(std::string("/nonexistent/tree.graphml"));
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // A file that cannot be read has its own message, with the path and the reason, apart from
        // the one for a document that cannot be parsed.
        EXPECT_STREQ("Can not load file '/nonexistent/tree.graphml'. Cannot read the file.", e.what());
    }
}

}  // namespace
