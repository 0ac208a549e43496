// "Unit artefact" on the sample level: artefacts given (with their perk) and taken one at a time,
// the raw variant over three kingdoms, the zone variant, names, and modes that do nothing.
#include "Game/TriggersSystem/Commands/Entity/SC_UnitArtefact.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace {

class UnitArtefactTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // How many artefacts of the name the entity carries (-1 without inventory).
    static int Carried(const xEntity::eEntity* entity, const char* name = "ring_of_haste") {
        // An entity without inventory gives -1, so a test can tell "cannot carry" from "carries
        // none", which is 0.
        const Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(entity);
        if (!inventory) return -1;
        int count = 0;
        // Walks the equipment section only. Items that are not artefacts fail the cast and are
        // skipped; those with another name add 0. Two rings and an amulet give 2 for the ring's
        // name.
        for (int i = 0; i < inventory->Count(Game::InventoryItem::EQUIPMENT); ++i)
            if (const auto* artefact = dynamic_cast<const Game::Artefact*>(inventory->Item(Game::InventoryItem::EQUIPMENT, i)))
                count += artefact->GetName() == eTag(name) ? 1 : 0;
        return count;
    }
    // Reads the perk from the entity's RPG module, not from the inventory, so it shows whether
    // giving or taking the artefact also reached the perks.
    static bool Hasted(const xEntity::eEntity* entity) { return Game::RPGModule::Find(entity)->HasPerk(eTag("haste")); }
};

TEST_F(UnitArtefactTest, AddTwiceGivesTwoAndRemoveTakesOneAtATime) {
    // Both captures span the adds, the removals and the unknown modes, and are checked after
    // these: none of them may write to the console or file a report.
    xConsole::eCapture console;
    xDebug::eCapture reports;
    Run(R"({sc_unit_artefact_tag 0 "hero" "" "ring_of_haste"})");
    Run(R"({sc_unit_artefact_tag 0 "hero" "" "ring_of_haste"})");
    for (unsigned id : {2u, 3u}) EXPECT_EQ(Carried(Entity(id)), 2) << id;
    EXPECT_TRUE(Hasted(Entity(2)));
    Run(R"({sc_unit_artefact_tag 0 "building" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(1)), -1) << "the tavern carries nothing";

    // Removal takes one ring, not all of the name: 2 becomes 1 here and 0 at the next call. The
    // perk has to last as long as one ring is left.
    Run(R"({sc_unit_artefact_tag 1 "hero" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 1);
    EXPECT_TRUE(Hasted(Entity(2))) << "the other ring still gives its perk";
    Run(R"({sc_unit_artefact_tag 1 "hero" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 0);
    EXPECT_FALSE(Hasted(Entity(2))) << "the perk went with the last ring";
    Run(R"({sc_unit_artefact_tag 1 "hero" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 0) << "nothing left to take";

    // The count starts at 0, so a mode wrongly taken for "add" would show as 1.
    for (int mode : {2, -1}) Run("{sc_unit_artefact_tag " + std::to_string(mode) + R"( "hero" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 0) << "other modes do nothing";
    EXPECT_TRUE(console.Pieces().empty());
    EXPECT_TRUE(reports.Reports().empty());

    // A name the table lacks still gives an artefact, nameless and without perk.
    Run(R"({sc_unit_artefact_tag 0 "hero" "" "crown_of_nobody"})");
    EXPECT_EQ(Carried(Entity(2), ""), 1);
    EXPECT_FALSE(Hasted(Entity(2)));
}

TEST_F(UnitArtefactTest, TheRawVariantGivesEachUnitOfTheTypesOneOverEveryKingdom) {
    // The kingdom must exist before a unit is spawned for it. Three kingdoms show that an empty
    // kingdom argument is not limited to the sample's two.
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* third = SpawnOf("hero_warrior", "k3");
    // The list names the same type twice, in different letter case, and a building besides. Each
    // hero still gets one ring, not two, so a repeated type does not repeat the gift.
    Run(R"({sc_unit_artefact_class 0 "hero_warrior HERO_WARRIOR tavern" "" "" "ring_of_haste"})");
    for (const xEntity::eEntity* hero : {Entity(2), Entity(3), third}) EXPECT_EQ(Carried(hero), 1) << hero->Id();

    // Counts build up through the test: entity 3 goes from 1 to 2 here, while entity 2 stays at 1
    // until the yard command below raises it to 2.
    Run(R"({sc_unit_artefact_class 0 "hero_warrior" "k2" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(3)), 2);
    EXPECT_EQ(Carried(Entity(2)), 1) << "only k2's";
    Run(R"({sc_unit_artefact_class 0 "hero_warrior" "" "tavern_yard" "ring_of_haste"})");
    EXPECT_EQ(Carried(third), 1) << "outside the yard";
    EXPECT_EQ(Carried(Entity(2)), 2);
}

TEST_F(UnitArtefactTest, AZoneNoMissionZoneHasWidensTheTagButStopsTheZoneVariant) {
    // Spawned at (60, 60), outside the yard, as a unit that only a command without a working zone
    // limit can reach.
    xEntity::eEntity* far = SpawnOf("hero_warrior", "k1", 60.0f, 60.0f);
    Run(R"({sc_unit_artefact_zone 0 "nowhere" "k1" "ring_of_haste"})");
    Run(R"({sc_unit_artefact_zone 0 "" "" "ring_of_haste"})");
    for (const xEntity::eEntity* hero : {Entity(2), Entity(3), far}) EXPECT_EQ(Carried(hero), 0) << hero->Id();
    // The same unknown zone that stopped the zone variant is ignored by the tag variant, so the
    // distant hero gets a ring as well.
    Run(R"({sc_unit_artefact_tag 0 "hero" "nowhere" "ring_of_haste"})");
    for (const xEntity::eEntity* hero : {Entity(2), Entity(3), far}) EXPECT_EQ(Carried(hero), 1) << hero->Id();

    Run(R"({sc_unit_artefact_zone 0 "tavern_yard" "k1" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 2);
    EXPECT_EQ(Carried(Entity(3)), 1) << "k2's";
    EXPECT_EQ(Carried(far), 1) << "outside";
    // Here an empty kingdom means all kingdoms, whereas the zone variant of "Unit action" selects
    // nobody for it. Entity 3 goes from 1 to 2; the distant hero stays at 1.
    Run(R"({sc_unit_artefact_zone 0 "tavern_yard" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(3)), 2) << "an empty kingdom: every kingdom's units in the zone";
    EXPECT_EQ(Carried(far), 1);
}

TEST_F(UnitArtefactTest, TheNameVariantActsOnTheNamedUnitInItsZone) {
    Run(R"({sc_unit_artefact_name 0 "champion" "" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 0) << "no entity has the name yet";
    Name(Entity(2), "champion");
    Run(R"({sc_unit_artefact_name 0 "champion" "market" "ring_of_haste"})");
    EXPECT_EQ(Carried(Entity(2)), 0) << "not in the market";
    // Another artefact than before, so the count of 1 can come from this command alone.
    Run(R"({sc_unit_artefact_name 0 "champion" "tavern_yard" "stone_amulet"})");
    EXPECT_EQ(Carried(Entity(2), "stone_amulet"), 1);
    EXPECT_EQ(Carried(Entity(3), "stone_amulet"), 0);
}

}  // namespace
