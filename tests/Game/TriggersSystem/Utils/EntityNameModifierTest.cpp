// The entity-name modifier of script parameters: an entity's unique name (its name extender's)
// and back, and the id of a name no entity bears.
#include "Game/TriggersSystem/Utils/EntityNameModifier_NameExtender.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/NameExtender.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"

namespace {

class EntityNameModifierTest : public EntityCommandsTest::EntityCommandsFixture {};

TEST_F(EntityNameModifierTest, ANameFindsItsEntityAndAnUnknownOneGivesIdZero) {
    Define("orc", R"({skeleton {bone "root"}} {extenders {"name"}})");
    xEntity::eEntity* orc = Spawn("orc");
    Game::NameExtender::FromEntity(orc)->SetName("north_gate", false);
    const Game::TriggerSystem::Utils::EntityNameModifier_NameExtender modifier;
    EXPECT_EQ(modifier.Name(orc), "north_gate");
    EXPECT_EQ(modifier.Name(Entity(2)), "") << "no name extender";
    EXPECT_EQ(modifier.Name(nullptr), "");
    EXPECT_EQ(modifier.Find("north_gate").Get(), orc);
    EXPECT_EQ(modifier.EntityId("north_gate"), orc->ActorId());
    EXPECT_EQ(modifier.Find("nobody").Get(), nullptr);
    EXPECT_EQ(modifier.EntityId("nobody"), 0);
    EXPECT_EQ(modifier.EntityId(""), 0);
}

}  // namespace
