// The "treasures" extender of an entity: the kinds it deals in come from its definition's
// "allowed" keys, and a saved game's entity deals again in every kind it dealt in when it was
// saved, also those enabled in play.
#include "Game/Kingdoms/TreasureKeeperExtender.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/Kingdoms/MissionFixture.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "support/MessageOf.h"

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
        // Gone with the manager, also when the load is refused.
        struct eReset {
            ~eReset() { xScene::WorkingManager = nullptr; }
        } reset;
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

// The game writes the kinds it knows alone: a saved game's keeper naming another is refused,
// naming the file, the line and the block, in either form; a level's definition passes it over.
TEST_F(TreasureKeeperExtenderTest, ASavedGamesKeeperOfAKindTheGameDoesNotKnowIsRefused) {
    OpenScene();
    xEntity::eEntity* entity = Spawn("coins");
    ASSERT_NE(entity, nullptr);
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { entity->Store(w); });
    const std::size_t begin = saved.find("{treasurekeeper");
    ASSERT_NE(begin, std::string::npos) << saved;
    const std::size_t end = saved.find('}', begin);
    const struct {
        const char* name;
        const char* block;
        bool restoring;
        const char* refusal;  // empty: loads, the unknown kind passed over
    } cases[] = {
        {"a known kind", "{treasurekeeper \"money\" 5.0 \"wood\" 1.0}", true, ""},
        {"a kind unknown, in a save", "{treasurekeeper \"money\" 5.0 \"gems\" 1.0}", true,
         "the treasure kind \"gems\", which the game does not know"},
        {"the older form of a save", "{treasurekeeper {values 1 {\"gems\" 1.0}}}", true, "the treasure kind \"gems\""},
        {"a kind unknown, in a level", "{treasurekeeper \"money\" 5.0 \"gems\" 1.0}", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = saved;
        text.replace(begin, end + 1 - begin, c.block);
        std::string reloaded;
        const std::string what = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { reloaded = Reloaded(text, c.restoring); });
        if (*c.refusal == '\0') {
            EXPECT_EQ(what, "<nothing thrown>");
            EXPECT_EQ(reloaded.find("gems"), std::string::npos) << reloaded;
        } else {
            EXPECT_TRUE(TestSupport::Holds(what, {c.refusal, "/saves/test.sav", "treasurekeeper"}));
        }
    }
}

}  // namespace
