// An upgrade clears its building's area: on the walking level, a hero standing blocked inside the
// tavern's build area is put by the door of the new level.
#include <gtest/gtest.h>

#include "Game/AI/Chassis/WalkFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"

namespace {

// Stands a hero in the middle of the tavern, starts the tavern's next upgrade and checks that the
// hero was moved to a free place near the new door. The fixture supplies the hero and its mover,
// and the tavern is looked up by type.
class UpgradePushTest : public WalkTest::WalkFixture {
protected:
    static xEntity::eEntity* Tavern() {
        for (xEntity::eEntity* e : xScene::eScene::the->Entities())
            if (e && e->RawId().Text() == "tavern") return e;
        return nullptr;
    }
};

TEST_F(UpgradePushTest, ABlockedUnitIsPutByTheNewLevelsDoor) {
    xEntity::eEntity* tavern = Tavern();
    ASSERT_NE(tavern, nullptr);
    Kingdoms().FindKingdomByName("k1")->SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
    mover->IdleAgainStopMoving();
    Matrix34 inside = hero->Matrix();
    inside.pos = tavern->Position();
    hero->SetMatrix(inside);
    // The hero has to be blocked before the upgrade, or the free position checked at the end would
    // prove nothing.
    ASSERT_TRUE(mover->IsPositionBlocked(hero->Position()));
    ASSERT_EQ(Game::Upgrades::FromEntity(tavern)->CheckNextUpgrade(false), Game::Upgrades::OK);
    ASSERT_TRUE(Game::Upgrades::FromEntity(tavern)->GotoNextUpgrade());
    const xBone::eBone* door = Game::Building::FromEntity(tavern)->GetCurrentStructureBone();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Name().str(), "door_p_l1");
    // The move is done within GotoNextUpgrade; no quant is played before the check.
    EXPECT_FALSE(mover->IsPositionBlocked(hero->Position()));
    EXPECT_LT((hero->Position().XY() - door->WorldPosition().XY()).Length(), 8.0f) << "by the door";
}

}  // namespace
