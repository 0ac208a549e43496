// The registry of spawn-program prerequisites after registration: one record of each key 0, 1 and
// 2 in that order; key 1 makes the dead-heroes prerequisite [0, 999); taking its record out leaves
// the others linked in their order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Spawn/Prerequisites/DeadHeroesPrerequsity.h"
#include "Game/Spawn/SpawnFixture.h"

namespace SpawnTest {
namespace {

class SpawnPrerequsityRegistryTest : public SpawnFixture {
protected:
    static std::vector<int> Keys() {
        std::vector<int> keys;
        for (const Game::SpawnPrerequsityRegInfo& info : Game::SpawnPrerequsityRegistry::Get()) keys.push_back(info.Key());
        return keys;
    }
};

// A dead-heroes prerequisite whose kingdom has a given number of dead: the grave manager keeps at
// most 32 heroes a kingdom, far below the range's end.
class CountedDeadHeroes : public Game::DeadHeroesPrerequsity {
public:
    int dead = 0;

protected:
    bool Value(const xEntity::eEntity*, float& value) const override {
        value = static_cast<float>(dead);
        return true;
    }
};

TEST_F(SpawnPrerequsityRegistryTest, KeyOneMakesTheDeadHeroesRangeFromZeroToNineHundredNinetyNine) {
    EXPECT_EQ(Keys(), (std::vector<int>{0, 1, 2}));
    const Game::SpawnPrerequsityRegInfo* record = Game::SpawnPrerequsityRegistry::Get().Find(Game::SPK_DEAD_HEROES);
    ASSERT_NE(record, nullptr);
    std::unique_ptr<Game::SpawnProgramPrerequsityBase> made(record->Create());
    auto* dead = dynamic_cast<Game::DeadHeroesPrerequsity*>(made.get());
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->GetMin(), 0);
    EXPECT_EQ(dead->GetMax(), 999);
    EXPECT_EQ(&dead->IR_Info(), record) << "the instance knows the key it was made under";

    xEntity::eEntity* site = At("site", "red", {10.0f, 10.0f, GROUND});
    CountedDeadHeroes counted;
    for (const auto& [count, passes] : std::vector<std::pair<int, bool>>{{0, true}, {998, true}, {999, false}, {1500, false}}) {
        counted.dead = count;
        EXPECT_EQ(counted.Check(site), passes) << count << " dead";
    }
}

TEST_F(SpawnPrerequsityRegistryTest, TakingKeyOneOutLeavesTheOthersLinked) {
    Game::SpawnPrerequsityRegistry& registry = Game::SpawnPrerequsityRegistry::Get();
    registry.Remove(Game::DeadHeroesPrerequsity::Info());
    EXPECT_EQ(Keys(), (std::vector<int>{0, 2}));
    EXPECT_EQ(registry.Find(Game::SPK_DEAD_HEROES), nullptr);
    registry.Remove(Game::DeadHeroesPrerequsity::Info());
    EXPECT_EQ(Keys(), (std::vector<int>{0, 2})) << "a record no longer listed changes nothing";
    registry.Reset();
    Game::RegisterSpawnPrerequsities();
    EXPECT_EQ(Keys(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace SpawnTest
