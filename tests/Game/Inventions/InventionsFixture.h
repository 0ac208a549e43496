#pragma once
// A fixture for the inventions' tests: the upgrades' fixture (kingdoms "red" with 1000 gold and
// "blue", a "tavern" of two upgrade steps) in a scene that also has the inventions and the
// cool-downs, a data base of the test's own filled from GraphML text, and a "shrine": a building
// with a laboratory and two free upgrade steps. Helpers write a graph, fill the spell table from
// text and play the scene.
#include <memory>
#include <string>
#include <vector>

#include "Game/Buildings/UpgradesFixture.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/Laboratory.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/Spells.h"
#include "support/NamedMemoryStream.h"
#include "txml/Document.h"

namespace InventionsTest {

using NamedStream = TestSupport::NamedMemoryStream;

struct GraphNode {
    std::string name;
    std::string color;  // "#FF0000" global, "#008000" a laboratory's
    std::string attributes;
};

// A GraphML document as the diagram editor saves it: class nodes with their attribute text, and
// edges from parent to child by node name.
inline std::string GraphText(const std::vector<GraphNode>& nodes, const std::vector<std::pair<std::string, std::string>>& edges = {}) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml xmlns:y=\"http://www.yworks.com/xml/graphml\">"
                       "<key id=\"d6\"/><graph id=\"G\">";
    for (const GraphNode& node : nodes)
        text += "<node id=\"" + node.name + "\"><data key=\"d6\"><y:UMLClassNode><y:Geometry/><y:Fill color=\"" + node.color +
                "\"/><y:NodeLabel>" + node.name + "</y:NodeLabel><y:UML><y:AttributeLabel>" + node.attributes +
                "</y:AttributeLabel></y:UML></y:UMLClassNode></data></node>";
    int id = 0;
    for (const auto& [from, to] : edges)
        text += "<edge id=\"e" + std::to_string(id++) + "\" source=\"" + from + "\" target=\"" + to +
                "\"><data key=\"d10\"><y:PolyLineEdge><y:Path/></y:PolyLineEdge></data></edge>";
    return text + "</graph></graphml>";
}

inline constexpr const char* GLOBAL = "#FF0000";
inline constexpr const char* LABORATORY = "#008000";

class InventionsFixture : public BuildingsTest::UpgradesFixture {
protected:
    void SetUp() override {
        UpgradesFixture::SetUp();
        Game::RegisterMagic();
        Game::RegisterInventions();
        // A scene made after the registrations has their extenders.
        OpenScene();
        AddKingdoms({"red", "blue"});
        Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
        Game::InventionsDB::SetInstance(&db);
        Define("shrine", R"({extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"}
                              {"health" {value_new {max 100.0} {current 100.0}}}
                              {"upgrades" {available {{cost "money" 0.0}} {{cost "money" 0.0}}}}
                              {"laboratory"}}
                            {skeleton {bone "root"}})");
    }
    void TearDown() override {
        Game::Magic::ResetSpells();
        UpgradesFixture::TearDown();
        Game::InventionsDB::SetInstance(nullptr);
    }

    void LoadGraph(const std::vector<GraphNode>& nodes, const std::vector<std::pair<std::string, std::string>>& edges = {}) {
        NamedStream stream(GraphText(nodes, edges), "test.graphml");
        db.LoadFromStream(stream);
    }
    // The spell table from the text of a spells file.
    static void LoadSpellsText(const std::string& xml) {
        NamedStream stream(xml, "spells.xml");
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
    }

    static Game::Inventions& Inventions() { return *Game::Inventions::Get(); }
    static Game::Laboratory& LaboratoryOf(xEntity::eEntity* entity) { return *Game::Laboratory::FromEntity(entity); }
    static Game::Kingdom& Blue() { return *Kingdoms().FindKingdomByName("blue"); }
    // Upgrades the building to the level; it stays under construction (upgrading) unless finished.
    static void UpgradeTo(xEntity::eEntity* building, int level, bool finish) {
        ASSERT_TRUE(UpgradesOf(building).UpgradeTo(level, false));
        if (finish) FinishConstruction(building);
    }

    Game::InventionsDB db;
};

}  // namespace InventionsTest
