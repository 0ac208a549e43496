// Unique names on entities: entered in the scene's name manager, numbered when a loaded entity
// brings a name held already, refused with a warning from the editor, stored only where they
// differ from the definition's, and given back when the extender goes.
#include "Game/EntityExtenders/NameExtender.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/SceneExtenders/NameManager.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/Service.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace {

using Game::NameExtender;

class NameExtenderTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("orc", R"({skeleton {bone "root"}} {extenders {"name"}})");
        Define("chief", R"({skeleton {bone "root"}} {extenders {"name" {name "chief"}}})");
    }
    static NameExtender& NameOf(xEntity::eEntity* entity) { return *NameExtender::FromEntity(entity); }
    static xEntity::eWorld& World() { return xScene::eScene::the->World(); }
    // The entity's stored block.
    static std::string Store(xEntity::eEntity* entity) {
        xIo::eMemoryStream stream;
        {
            xIo::xSdl::eWriter writer(stream);
            entity->Store(writer);
            writer.Close();
        }
        return stream.Take();
    }
    // Loads the stored entity into the scene's world beside the others, under a new id.
    static xEntity::eEntity* LoadHere(std::string text, unsigned id) {
        const std::size_t from = text.find(' ', text.find('"', text.find('"') + 1));
        text.replace(from + 1, text.find('\n') - from - 1, std::to_string(id));
        auto reader = xIo::xSdl::eReader::FromText(text, "saved");
        reader.EnterBlock();
        return xEntity::LoadEntity(reader, &World());
    }
};

TEST_F(NameExtenderTest, LoadedDuplicatesAreNumberedAndTheEditorIsRefused) {
    xEntity::eEntity* gate = Spawn("orc");
    NameOf(gate).SetName("gate", false);
    const std::string saved = Store(gate);
    EXPECT_NE(saved.find("{name \"gate\"}"), std::string::npos) << saved;
    xEntity::eEntity* second = LoadHere(saved, 100);
    xEntity::eEntity* third = LoadHere(saved, 101);
    EXPECT_EQ(NameOf(gate).Name(), "gate");
    EXPECT_EQ(NameOf(second).Name(), "gate_2");
    EXPECT_EQ(NameOf(third).Name(), "gate_3");
    EXPECT_EQ(Game::FindEntityByName("gate_3"), third);

    xDebug::eCapture warnings;
    NameOf(third).SetName("gate", false);
    EXPECT_EQ(NameOf(third).Name(), "gate_3") << "refused: the name stays";
    EXPECT_EQ(warnings.Texts(), (std::vector<string>{"Entity with name \"gate\" already exists!"}));
    NameOf(third).SetName("gate_3", false);
    EXPECT_EQ(warnings.Texts().size(), 1u) << "its own name changes nothing";
    NameOf(third).SetName("tower", false);
    EXPECT_EQ(Game::FindEntityByName("tower"), third);
    EXPECT_EQ(Game::FindEntityByName("gate_3"), nullptr) << "the old name is given up";
}

TEST_F(NameExtenderTest, TheDefinitionsNameIsNotStoredAndAGoneExtenderGivesItsNameBack) {
    xEntity::eEntity* chief = Spawn("chief");
    EXPECT_EQ(NameOf(chief).Name(), "chief");
    EXPECT_EQ(Game::FindEntityByName("chief"), chief);
    EXPECT_EQ(Store(chief).find("{name \"chief\"}"), std::string::npos) << Store(chief);
    xEntity::eEntity* second = Spawn("chief");
    EXPECT_EQ(NameOf(second).Name(), "") << "refused: held by the first";
    EXPECT_EQ(Game::FindEntityByName("chief"), chief);
    Game::DeleteEntity(chief);
    World().FreeDeleted();
    EXPECT_EQ(Game::FindEntityByName("chief"), nullptr);
    NameOf(second).SetName("chief", false);
    EXPECT_EQ(Game::FindEntityByName("chief"), second) << "the name is free again";
}

TEST_F(NameExtenderTest, TheShownNameIsKeptAsItsReferencesAndComposedAgain) {
    xEntity::eEntity* hero = Spawn("orc");
    Game::LocalizeUnitName& locname = NameOf(hero).GetLocName();
    locname.prefixid = 2;
    locname.nameid = 5;
    locname.name = "Brann";
    locname.surname = ", the Bold";
    const std::string saved = Store(hero);
    EXPECT_NE(saved.find("{prefixid 2}"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{surname \", the Bold\"}"), std::string::npos) << saved;
    xEntity::eEntity* loaded = LoadHere(saved, 100);
    EXPECT_EQ(NameOf(loaded).GetLocName().nameid, 5);
    EXPECT_EQ(NameOf(loaded).GetLocalizedName(), "Brann, the Bold") << "leading blanks cut, \" ,\" made \",\"";

    Game::LocalizeUnitName nameless;
    nameless.prefix = "#orcP1";
    nameless.localizedName = "kept";
    nameless.ComposeLocalizedName();
    EXPECT_EQ(nameless.localizedName, "kept") << "nothing is composed without a name reference";
}

}  // namespace
