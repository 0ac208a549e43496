// The "treasures" extender of an entity: the kinds it deals in come from its definition's
// "allowed" keys, and a saved game's entity deals again in every kind it dealt in when it was
// saved, also those enabled in play.
#include "Game/Kingdoms/TreasureKeeperExtender.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Kingdoms/MissionFixture.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"

namespace {

using Game::TreasureKeeper;
using Game::TreasureKeeperExtender;

class TreasureKeeperExtenderTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Define("lair", "{extenders {\"health\" {value_new {max 100.0} {current 100.0}}}}");
        Define("coins", "{extenders {\"treasures\" {\"allowed\" \"money\"} {treasurekeeper \"money\" 5.0 \"wood\" 2.0}}}");
    }

    // The entity stored, then loaded into a new scene - as a saved game's restore loads it, or as
    // a level's entity - and stored again.
    static std::string Reloaded(const std::string& stored, bool restoring) {
        OpenScene();
        xScene::eManager restore(xScene::eManager::MODE_RESTORE);
        if (restoring) xScene::WorkingManager = &restore;
        auto reader = xIo::xSdl::eReader::FromText(stored, "@/saves/test.sav");
        reader.EnterBlock();
        xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
        xScene::WorkingManager = nullptr;
        return loaded ? StoreText([&](xIo::xSdl::eWriter& w) { loaded->Store(w); }) : std::string("(not loaded)");
    }
};

// A lair a spawn program filled: its keeper made in play with both kinds, money and wood at 0.
TEST_F(TreasureKeeperExtenderTest, ASavedGamesKeeperDealsAgainInTheKindsEnabledInPlay) {
    struct Case {
        const char* definition;
        TreasureKeeper keeper;
    };
    TreasureKeeper woodToo = TreasureKeeper::FromGold(5.0f);
    woodToo.SetAmount(TreasureKeeper::WOOD, 3.0f);
    const Case cases[] = {
        {"lair", TreasureKeeper::FromGold(0.0f)},
        {"coins", woodToo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        OpenScene();
        xEntity::eEntity* entity = Spawn(c.definition);
        ASSERT_NE(entity, nullptr);
        TreasureKeeper* keeper = TreasureKeeperExtender::GetOrCreate(entity);
        ASSERT_NE(keeper, nullptr);
        *keeper = c.keeper;
        const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { entity->Store(w); });
        ASSERT_NE(saved.find("\"wood\""), std::string::npos) << saved;
        EXPECT_EQ(Reloaded(saved, true), saved);
    }
}

// Outside a saved game the definition says what the entity deals in: a kind it names an amount
// of without allowing it stays out.
TEST_F(TreasureKeeperExtenderTest, ALevelsEntityDealsInTheKindsItsDefinitionAllows) {
    const TreasureKeeper* keeper = TreasureKeeperExtender::Get(Spawn("coins"));
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->IsEnabled(TreasureKeeper::MONEY));
    EXPECT_FALSE(keeper->IsEnabled(TreasureKeeper::WOOD));

    xEntity::eEntity* lair = Spawn("lair");
    *TreasureKeeperExtender::GetOrCreate(lair) = TreasureKeeper::FromGold(0.0f);
    const std::string stored = StoreText([&](xIo::xSdl::eWriter& w) { lair->Store(w); });
    EXPECT_NE(Reloaded(stored, false).find("{treasurekeeper}"), std::string::npos);
}

}  // namespace
