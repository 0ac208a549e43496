#pragma once
// The walking level with its saved hero ("single_missions/walk:hero") loaded from the sample with
// the game's areas and the path network registered, played in game mode quant by quant.
#include <functional>

#include "Game/AI/Chassis/FootMover.h"
#include "Game/AI/Chassis/PathTunables.h"
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/World.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"

namespace WalkTest {

class WalkFixture : public KingdomsTest::MissionFixture {
protected:
    static constexpr uint32_t STEP_MS = 16;

    void SetUp() override {
        KingdomsTest::MissionFixture::SetUp();
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        Game::AI::SetPathMode(Game::AI::PATH_CURVES);
        Game::AI::PathStruckCount().Reset();
        Game::AI::PathUseObstaclesCheck().Reset();
        ASSERT_TRUE(MountSample());
        ASSERT_TRUE(LoadLevel("single_missions/walk:hero"));
        xScene::eScene::the->GameMode(true);
        hero = xScene::eScene::the->World().Find(eEntityObjectId(2));
        ASSERT_NE(hero, nullptr);
        mover = dynamic_cast<Game::AI::FootMover*>(Game::AI::FindMover(hero));
        ASSERT_NE(mover, nullptr);
    }
    void TearDown() override {
        Game::AI::SetPathMode(Game::AI::PATH_CURVES);
        Game::AI::PathStruckCount().Reset();
        xPather::eProfiles::Get().Reset();
        KingdomsTest::MissionFixture::TearDown();
    }
    static void Quant() { xScene::eScene::the->Quant(STEP_MS); }
    // Plays quanta until `done` holds or `most` have run; answers the quanta played.
    static int PlayUntil(const std::function<bool()>& done, int most) {
        int played = 0;
        while (!done() && played < most) {
            Quant();
            ++played;
        }
        return played;
    }
    bool Arrived(int handle) const { return (mover->GetPathState(handle) & Game::AI::FootPath::DONE) != 0; }

    xEntity::eEntity* hero = nullptr;
    Game::AI::FootMover* mover = nullptr;
};

}  // namespace WalkTest
