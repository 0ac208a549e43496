// "Link zone" on the sample level: the zone linker made on the entity, each zone linked once, the
// tag variant's first entity only, names, and the linked zone following its entity.
#include "Game/TriggersSystem/Commands/Entity/SC_LinkZone.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace {

// Runs the tag and name forms of the zone link command and reads the outcome from the linker found
// on the entity, where a null result means that nothing was linked there. Links pile up across
// runs, so the expectations within a test depend on the runs before them.
class LinkZoneTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    static const Game::ZoneLinker* LinkerOf(const xEntity::eEntity* entity) { return xEntity::Extender<Game::ZoneLinker>(entity); }
};

TEST_F(LinkZoneTest, TheTagVariantLinksTheFirstTaggedEntityOnly) {
    SpawnOf("hero_warrior", "k1");
    Run(R"({sc_zone_tag "hero" "tavern_yard  market tavern_yard"})");
    const Game::ZoneLinker* linker = LinkerOf(Entity(2));
    ASSERT_NE(linker, nullptr) << "made on the entity";
    EXPECT_EQ(linker->LinkCount(), 2u) << "two blanks between ids; a zone linked already stays linked once";
    EXPECT_EQ(linker->ZoneNames(), " tavern_yard market");
    EXPECT_EQ(LinkerOf(Entity(3)), nullptr);
    Run(R"({sc_zone_tag "hero" "market pond_shore"})");
    // The pointer was read before the second run, so this holds as long as that run adds to the
    // existing linker instead of replacing it. Market is linked already; pond_shore alone is
    // appended.
    EXPECT_EQ(linker->ZoneNames(), " tavern_yard market pond_shore");
    Run(R"({sc_zone_tag "nobody" "market"})");

    // The zones follow their entity.
    xScene::eScene::the->GameMode(true);
    const Vec3 there(50.0f, 50.0f, 0.0f);
    Entity(2)->SetPlacement(&there, nullptr);
    xScene::eScene::the->Quant(16);
    EXPECT_EQ(xHelper::eMissionZones::Get()->Find(eTag("market"))->Position(), there);
}

TEST_F(LinkZoneTest, UnknownZonesStillGiveALinkerAndNamesFindTheirEntity) {
    Run(R"({sc_zone_name "champion" "market"})");
    EXPECT_EQ(LinkerOf(Entity(3)), nullptr) << "no entity has the name";
    Name(Entity(3), "champion");
    // Neither id names a zone, yet a linker with no links is made, which the next run then fills.
    Run(R"({sc_zone_name "champion" "nowhere Market"})");
    ASSERT_NE(LinkerOf(Entity(3)), nullptr);
    EXPECT_EQ(LinkerOf(Entity(3))->LinkCount(), 0u) << "ids keep their case: no zone is \"Market\"";
    Run(R"({sc_zone_name "champion" "market"})");
    EXPECT_EQ(LinkerOf(Entity(3))->LinkCount(), 1u);
}

}  // namespace
