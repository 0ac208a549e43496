// The selection types of entities and zones.
#include <memory>

#include "SelectFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/geometry/Obb2.h"

namespace {

using Game::EntitySelect::GetSelectionType;
using Game::EntitySelect::SelectionType;
using namespace Game::EntitySelect;

// Gives the tests below the shared fixture under their own suite name; the entities and zones they
// ask about are spawned or added inside each test.
class SelectionTypeTest : public SelectTest::SelectFixture {};

// Kind, relation and selectable flag are checked separately because they vary separately. The hero
// in a building loses only the flag: it stays KIND_UNIT with relation 3, the same relation as the
// red castle, while the blue hero gets 1.
TEST_F(SelectionTypeTest, KindsAndFlagBytesFollowTheFirstRuleThatApplies) {
    xEntity::eEntity* chest = Spawn("chest");
    xEntity::eEntity* flag = Spawn("flag_attack");
    // The entry is the only difference between the two flags. Without one the view has no
    // nationality, and emptyFlag falls to KIND_UNSELECTABLE.
    Game::Flags::GetFlagView(flag)->AddEmote(K("blue"), 0);
    xEntity::eEntity* emptyFlag = Spawn("flag_attack");
    xEntity::eEntity* hero = SpawnOf("hero", "blue");
    xEntity::eEntity* housed = SpawnOf("hero", "red");
    Game::Unit::FromEntity(housed)->EnterBuilding();
    xEntity::eEntity* peasant = SpawnOf("peasant", "red");
    Kill(peasant);
    xEntity::eEntity* castle = SpawnOf("castle", "red");

    struct Case {
        const char* what;
        const xEntity::eEntity* entity;
        int kind;
        int relation;
        bool selectable;
    };
    // The flag alone does not tell whether something can be selected: the null entity and the
    // empty flag are KIND_UNSELECTABLE and still carry FLAG_SELECTABLE, so the kind has to be read
    // too.
    const Case cases[] = {
        {"chest", chest, KIND_CHEST, 0, true},
        {"flag view with an entry", flag, KIND_FLAG, 0, true},
        {"flag view without entries: no nationality", emptyFlag, KIND_UNSELECTABLE, 0, true},
        {"enemy hero", hero, KIND_UNIT, 1, true},
        {"own hero in a building", housed, KIND_UNIT, 3, false},
        {"dead peasant without grave", peasant, KIND_UNSELECTABLE, 0, false},
        {"castle", castle, KIND_BUILDING, 3, true},
        {"null", nullptr, KIND_UNSELECTABLE, 0, true},
    };
    for (const Case& c : cases) {
        const SelectionType type = GetSelectionType(c.entity);
        EXPECT_EQ(type.kind, c.kind) << c.what;
        EXPECT_EQ(type.relation, c.relation) << c.what;
        EXPECT_EQ(type.Flag(FLAG_SELECTABLE), c.selectable) << c.what;
    }
    // The hero is alive here, so the grave flag tells that a death would leave a grave, not that
    // one exists.
    EXPECT_TRUE(GetSelectionType(hero).Flag(FLAG_GRAVE)) << "the hero's death names a grave";
}

TEST_F(SelectionTypeTest, WithoutCurrentPlayerNothingIsSelectableButChestsAndFlags) {
    // Has to come before the lookups, since the red hero would otherwise be judged against a
    // current player.
    NoCurrentKingdom();
    EXPECT_EQ(GetSelectionType(SpawnOf("hero", "red")).kind, KIND_UNSELECTABLE);
    EXPECT_EQ(GetSelectionType(Spawn("chest")).kind, KIND_CHEST);
}

TEST_F(SelectionTypeTest, ADeadHeroLeavingAGraveStaysAUnit) {
    xEntity::eEntity* hero = SpawnOf("hero", "blue");
    // The dead peasant of the first test becomes unselectable; the hero keeps its kind because its
    // death leaves a grave.
    Kill(hero);
    const SelectionType type = GetSelectionType(hero);
    EXPECT_EQ(type.kind, KIND_UNIT);
    EXPECT_TRUE(type.Flag(FLAG_GRAVE));
}

TEST_F(SelectionTypeTest, ZonesAreSelectableWhenScopedAndOnlyCirclesHaveACentre) {
    // Both zones share position and radius. Only the "@temple" part of the tag differs, and the
    // selectable flag follows it.
    const xHelper::eZone* scoped = Zones().Add(eTag("yard@temple"), Vec3(4.0f, 6.0f, 0.0f), 3.0f);
    const xHelper::eZone* plain = Zones().Add(eTag("yard"), Vec3(4.0f, 6.0f, 0.0f), 3.0f);
    EXPECT_EQ(SelectionType::FromZone(scoped).kind, KIND_ZONE);
    EXPECT_TRUE(SelectionType::FromZone(scoped).Flag(FLAG_SELECTABLE));
    EXPECT_FALSE(SelectionType::FromZone(plain).Flag(FLAG_SELECTABLE));
    EXPECT_EQ(ZoneCenter(scoped), Vec3(4.0f, 6.0f, 0.0f));

    const xHelper::eZone* square = Zones().Add(eTag("square"), Vec3(1.0f, 1.0f, 0.0f),
                                               std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eObb2>>(
                                                   xGeometry::eObb2{{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 2.0f}}));
    ASSERT_NE(square, nullptr);
    // Opened after the zones are added, so it holds only what ZoneCenter reports.
    xDebug::eCapture warnings;
    // A failed lookup gives a default Vec3, which a caller cannot tell from a real centre of that
    // value; the warning is the only sign.
    EXPECT_EQ(ZoneCenter(square), Vec3());
    EXPECT_EQ(warnings.Texts(), (std::vector<string>{"zone 'square' has bad geometry 'eObb2' - can not get center position!"}));
    EXPECT_EQ(ZoneCenter(nullptr), Vec3());
    // The capture still holds the box's warning, so a count of 1 means the null call added none.
    EXPECT_EQ(warnings.Texts().size(), 1u) << "a null zone is quiet";
}

TEST_F(SelectionTypeTest, ItemsAreTheSameByZoneAndEntityNotByType) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    SelectionItem a = MakeItem(hero);
    SelectionItem b = a;
    // Changes the copy's kind only, so the match must rest on the zone and entity.
    b.type.kind = KIND_OTHER;
    EXPECT_TRUE(a.SameAs(b));
    EXPECT_FALSE(a.SameAs(SelectionItem{}));
    EXPECT_TRUE(SelectionItem{}.Empty());
    // A default item has a selectable type although it holds nothing, so Empty() is the test for
    // "nothing here", not the type.
    EXPECT_EQ(SelectionItem{}.type.kind, KIND_OTHER);
    EXPECT_TRUE(SelectionItem{}.type.Flag(FLAG_SELECTABLE));
}

}  // namespace
