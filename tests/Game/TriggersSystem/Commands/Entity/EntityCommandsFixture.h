#pragma once
// The fixture of the commands that act on entities and kingdoms: the triggers fixture with the
// sample data mounted, the zone linker registered, the sample's perks, artefacts and spells
// loaded, and the sample level's mission (or another of its missions) loaded: the tavern 1 and its
// sign 4 of k1, the heroes 2 (k1) and 3 (k2), the chest 5 and the zones "tavern_yard" (round
// (32, 28), radius 6: both heroes and the tavern stand in it), "market" and "pond_shore".
// Helpers spawn more heroes and buildings of a kingdom, name entities, run script text and list
// what hangs on an entity's bones, make an item, load its page and store it, and check what an
// item's page compiles to.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/ZoneLinker.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/Magic/Spells.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/PerksDB.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/TriggersSystem/TriggersFixture.h"
#include "engine/dda/Service.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Base.h"
#include "engine/script/Load.h"
#include "support/MissionPlacement.h"

namespace EntityCommandsTest {

class EntityCommandsFixture : public TriggersTest::TriggersFixture {
protected:
    void SetUp() override {
        TriggersFixture::SetUp();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        Utility::RegisterEntityExtender<Game::ZoneLinker>();
        // The sample's heroes carry armour in their inventories.
        Game::RegisterInventoryItems();
        Game::PerksDB::SetInstance(&perks);
        perks.Load();
        Game::ArtefactsDB::SetInstance(&artefacts);
        artefacts.Load();
        Game::Magic::ResetSpells();
        Game::Magic::LoadSpells();
        ASSERT_TRUE(LoadLevel("single_missions/sample:" + Mission()));
    }
    void TearDown() override {
        Game::Magic::ResetSpells();
        Game::ArtefactsDB::SetInstance(nullptr);
        Game::PerksDB::SetInstance(nullptr);
        TriggersFixture::TearDown();
    }
    // The mission of the sample level the test plays.
    virtual std::string Mission() const { return "sample"; }

    static xEntity::eEntity* Entity(unsigned id) {
        return xScene::eScene::the->FindEntity(eEntityObjectId(static_cast<unsigned short>(id)));
    }
    // A new entity of the type for the kingdom (none for ""), at the point, placed as a mission
    // places it.
    static xEntity::eEntity* SpawnOf(const char* type, const char* kingdom, float x = 10.0f, float y = 10.0f) {
        const Vec3 at(x, y, 0.0f);
        xEntity::eEntity* entity = TestSupport::PlaceAsMissionsDo(type, at, &xScene::eScene::the->World());
        if (*kingdom) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return entity;
    }
    // Loads the item's "properties" page from its text.
    static void LoadProperties(xDda::eServer& item, const std::string& page) {
        auto reader = xIo::xSdl::eReader::FromText("{properties " + page + "}", "mission");
        xDda::xService::Load(item, reader);
    }
    // The page as a mission stores it.
    static std::string Stored(xDda::eServer& server) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { xDda::xService::Store(server, writer); });
    }
    // A new command item of the display name, its page loaded from the text when one is given.
    static std::unique_ptr<xHelper::eScriptCommand> Item(const char* name, const std::string& page = "") {
        std::unique_ptr<xHelper::eScriptCommand> item = xHelper::CreateCommand(name);
        if (item && !page.empty()) LoadProperties(*item, page);
        return item;
    }
    // The item of that page compiles to the text and shows the label; the mission file keeps the
    // page (stored, loaded into a new item and stored the same), and the script machine reads the
    // text back into the family's atom.
    static void ExpectCompiledAndLabelled(const char* name, const char* page, const char* text, const char* label) {
        SCOPED_TRACE(text);
        std::unique_ptr<xHelper::eScriptCommand> item = Item(name, page);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(Compiled(*item), text);
        EXPECT_EQ(item->DDA_Export(), label);
        std::unique_ptr<xHelper::eScriptCommand> again = Item(name);
        auto reader = xIo::xSdl::eReader::FromText(Stored(*item), "mission");
        xDda::xService::Load(*again, reader);
        EXPECT_EQ(Stored(*again), Stored(*item));
        EXPECT_EQ(Compiled(*again), text);
        auto script = xIo::xSdl::eReader::FromText(text, "script");
        EXPECT_NO_THROW(xScript::LoadCall(script, xScript::StaticBase()));
    }
    static void Name(xEntity::eEntity* entity, const char* name) { Game::NameManager::Get()->Rename(entity, "", name); }
    // A term's call in a world: what the case is, how the world differs from the level, the call,
    // and the verdict expected ("true", "false", "error").
    struct eVerdictCase {
        const char* what;
        std::function<void()> setUp;
        const char* text;
        const char* verdict;
    };
    // Each case on the level loaded afresh: `before` (when given), the case's world, the verdict.
    void ExpectVerdicts(const std::vector<eVerdictCase>& cases, const std::function<void()>& before = {}) {
        for (const eVerdictCase& c : cases) {
            TearDown();
            SetUp();
            if (before) before();
            c.setUp();
            EXPECT_EQ(Verdict(c.text), c.verdict) << c.what << ": " << c.text;
        }
    }
    // The names of the entities hung on the entity's bones, as "<name>@<bone>".
    static std::vector<std::string> Linked(const xEntity::eEntity* entity) {
        std::vector<std::string> names;
        if (const xEntity::eLinker* linker = xEntity::Linker(entity))
            for (const auto& link : linker->Links())
                if (link.entity.Get()) names.push_back(xEntity::Name(link.entity.Get()) + "@" + link.bone.str());
        return names;
    }

    Game::PerksDB perks;
    Game::ArtefactsDB artefacts;
};

}  // namespace EntityCommandsTest
