// Prime cost: negative costs are refused with their warnings, the saved form is the difference
// from the definition.
#include "Game/EntityExtenders/EntityPrimeCost.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"

namespace {

using Game::EntityPrimeCost;

class EntityPrimeCostTest : public WorldModelTest::UnitFixture {
protected:
    // Dereferences the extender without a check, so the entity's definition must contain
    // entityprimecost.
    static EntityPrimeCost& Of(xEntity::eEntity* entity) { return *Game::FindExtender<EntityPrimeCost>(entity); }
};

TEST_F(EntityPrimeCostTest, ANegativeCostKeepsTheOldOneWithOneWarning) {
    xDebug::eCapture reports;
    // The refused -5.0 leaves the cost at 0. The prototype has the same 0, so the instance has no
    // difference to save.
    Define("goblin", "{extenders {\"entityprimecost\" {cost -5.0}}}");
    EntityPrimeCost& goblin = Of(Spawn("goblin"));
    EXPECT_EQ(goblin.GetCost(), 0.0f);
    std::string text;
    EXPECT_TRUE(RoundTrip(goblin, PrototypeOf<EntityPrimeCost>("goblin"), &text));
    EXPECT_EQ(text, "");
    // Still one warning after the spawn and the round trip: the refusal is reported when the
    // definition is read and not again for the instance.
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Invalid cost, uses (cost >= 0.0f).");
    EXPECT_EQ(reports.Warnings()[0].file, "EntityExtenders/EntityPrimeCost");
    EXPECT_EQ(reports.Warnings()[0].line, 92);

    Define("lair", "{extenders {\"entityprimecost\" {cost 0.0}}}");
    EntityPrimeCost& cost = Of(Spawn("lair"));
    reports.Clear();
    // The edit returns true even though the value is refused; the refusal shows in the warning and
    // in the unchanged cost.
    ASSERT_TRUE(xDda::EditValue(cost, xDda::MakePath({"prime cost"}), xDda::eValue::Of(-1.0f)));
    EXPECT_EQ(cost.GetCost(), 0.0f);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Invalid prime cost, uses (prime cost >= 0.0f)."}));
    // Moves the cost away from 0 first, so that the edit back to 0 has something to change.
    ASSERT_TRUE(xDda::EditValue(cost, xDda::MakePath({"prime cost"}), xDda::eValue::Of(12.5f)));
    EXPECT_EQ(cost.GetCost(), 12.5f);
    ASSERT_TRUE(xDda::EditValue(cost, xDda::MakePath({"prime cost"}), xDda::eValue::Of(0.0f)));
    EXPECT_EQ(cost.GetCost(), 0.0f) << "0 is a cost";
    // A value that is not a number is a format error that stops the load, unlike a negative cost,
    // which is warned about and passed over.
    EXPECT_THROW(LoadInto(cost, "{cost nan}"), xIo::xSdl::EFormat);
}

TEST_F(EntityPrimeCostTest, OnlyACostThatDiffersFromTheDefinitionIsSaved) {
    Define("troll", "{extenders {\"entityprimecost\" {cost 40.0}}}");
    const EntityPrimeCost* prototype = PrototypeOf<EntityPrimeCost>("troll");
    EntityPrimeCost& cost = Of(Spawn("troll"));
    EXPECT_EQ(cost.GetCost(), 40.0f);
    std::string text;
    EXPECT_TRUE(RoundTrip(cost, prototype, &text));
    EXPECT_EQ(text, "");
    // 75 differs from the definition's 40, so the cost now appears in the saved text; while it was
    // 40 nothing was written.
    LoadInto(cost, "{cost 75.0}");
    EXPECT_TRUE(RoundTrip(cost, prototype, &text));
    EXPECT_EQ(text, "{cost 75.0}\n");
}

}  // namespace
