// The spawner extender: one executor per program name (null for an unknown one), the quant that
// runs them, the burst on a lethal hit, the states the interface reads, and the saved form with
// its executors (also of a class the factory lacks).
#include "Game/Spawn/SpawnerExtender.h"

#include <gtest/gtest.h>

#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnFixture.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"
#include "tests/support/SdlRoundTrip.h"

namespace SpawnTest {
namespace {

// Places a blue lair whose spawner has no executors until a test calls RebuildExecutors, and adds
// the program "raiders" to the shared collection. Its numbers make the counts exact: waves of 2,
// at most 4 alive, the first wave at once.
class SpawnerExtenderTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        Define("lair", R"({extenders {"building"} {"entitynationality"} {"spawner_extender"}}
                          {skeleton {bone "root" {bone "door_p" {at 0.0 -5.0 0.0}}}})");
        Game::SpawnProgramCollection* collection = Game::SpawnProgramCollection::Get();
        ASSERT_NE(collection, nullptr);
        raiders = collection->Add("raiders");
        static_cast<Game::SpawnerTypeUnit*>(raiders->GetSpawnType(Game::SpawnProgram::TYPE_UNITS))->SetRawId(xEntity::xRaw::eId("foot"));
        // Equal bounds make every roll 2, so the tests can expect exact counts.
        raiders->SetCountText("2 2");
        raiders->SetSpawnTime(5.0f);
        raiders->SetMaxCount(4);
        raiders->SetFirstWave(true);
        lair = Place("lair", "blue", {20.0f, 20.0f, GROUND});
        spawner = Game::SpawnerExtender::FromEntity(lair);
        // At 0.5 a quant, the spawn time of 5.0 takes ten quants.
        eQuantImpl::delta = 0.5f;
    }
    // Gives -1 for a null executor, which no real count equals; an index beyond the list throws
    // from at().
    static int Alive(const Game::SpawnerExtender::Executors& executors, std::size_t index) {
        return executors.at(index) ? executors[index]->GetAliveCount() : -1;
    }

    Game::SpawnProgram* raiders = nullptr;
    xEntity::eEntity* lair = nullptr;
    Game::SpawnerExtender* spawner = nullptr;
};

TEST_F(SpawnerExtenderTest, EachNameGetsAnExecutorAndOnlyKnownProgramsRun) {
    ASSERT_NE(spawner, nullptr);
    // The unknown "wolves" keeps its place as a null entry, so positions in the executor list
    // match those of the names.
    spawner->RebuildExecutors("wolves raiders");
    ASSERT_EQ(spawner->GetExecutors().size(), 2u);
    EXPECT_EQ(spawner->GetExecutors()[0], nullptr);
    ASSERT_NE(spawner->GetExecutors()[1], nullptr);
    spawner->Quant();
    EXPECT_EQ(Alive(spawner->GetExecutors(), 1), 2);
    // Ten quants add up to the spawn time and bring the second wave: 2 + 2 = 4, which is also the
    // max count.
    for (int i = 0; i < 10; ++i) spawner->Quant();
    EXPECT_EQ(Alive(spawner->GetExecutors(), 1), 4);
    std::vector<Game::SpawnerExtender::SpawnState> states;
    spawner->GetSpawnStates(states);
    // The null executor gives no state, so two entries yield one.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].type, "foot");
    EXPECT_EQ(states[0].alive, 4);
    EXPECT_EQ(states[0].maxCount, 4);
}

TEST_F(SpawnerExtenderTest, TheFirstQuantBuildsTheExecutorsFromTheStoredList) {
    spawner->RebuildExecutors("raiders");
    // Removes the program under a live executor. The fixture's raiders pointer no longer stands
    // for a listed program, so the rest of the test uses the new one of the same name.
    Game::SpawnProgramCollection::Get()->Item_Delete(0);
    Game::SpawnProgram* again = Game::SpawnProgramCollection::Get()->Add("raiders");
    static_cast<Game::SpawnerTypeUnit*>(again->GetSpawnType(Game::SpawnProgram::TYPE_UNITS))->SetRawId(xEntity::xRaw::eId("foot"));
    // "1" rolls between 0 and 1 without drawing the lower bound, so the wave is exactly one unit.
    again->SetCountText("1");
    again->SetFirstWave(true);
    // The executor lost its program: the quant rebuilds from the list, the next one runs it.
    spawner->Quant();
    ASSERT_EQ(spawner->GetExecutors().size(), 1u);
    EXPECT_EQ(spawner->GetExecutors()[0]->GetProgram(), again);
    spawner->Quant();
    EXPECT_EQ(Alive(spawner->GetExecutors(), 0), 1);
}

TEST_F(SpawnerExtenderTest, ALethalHitReleasesABurstOfAPostSpawningProgramOnly) {
    spawner->RebuildExecutors("raiders");
    const int before = xScene::eScene::the->World().Count();
    spawner->OnSpawnerKilled();
    // No quant has run, so the burst does not wait for a wave. It adds 4, equal to the max count,
    // and not just the 2 of one wave.
    EXPECT_EQ(xScene::eScene::the->World().Count(), before + 4);
    // The executor stays in place and only its program's type changes, so the second call shows
    // that the type decides whether there is a burst.
    raiders->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_BUILDINGS);
    spawner->OnSpawnerKilled();
    EXPECT_EQ(xScene::eScene::the->World().Count(), before + 4);
}

TEST_F(SpawnerExtenderTest, ExecutorsSurviveStoreAndLoadAndAnUnknownClassIsSkipped) {
    spawner->RebuildExecutors("raiders");
    spawner->Quant();
    // LoadEntity returns a new entity instead of filling an existing one, so the round trip works
    // on a holder whose pointer the load can set.
    struct Holder {
        xEntity::eEntity* entity;
    };
    // A world of its own keeps the loaded copy apart from the original, which stays in the scene.
    xEntity::eWorld other;
    Holder original{lair};
    Holder fresh{nullptr};
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](Holder& h, xIo::xSdl::eWriter& w) { h.entity->Store(w); },
        [&other](Holder& h, xIo::xSdl::eReader& r) {
            r.EnterBlock();
            h.entity = xEntity::LoadEntity(r, &other);
        },
        &text));
    EXPECT_NE(text.find(R"({sp_executor "raiders" "LairSpawnProgramExecutor")"), std::string::npos) << text;
    ASSERT_NE(fresh.entity, nullptr);
    const Game::SpawnerExtender* loaded = Game::SpawnerExtender::FromEntity(fresh.entity);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetExecutors().size(), 1u);
    // No quant runs on the copy, so its 2 alive can only come from the stored executor.
    EXPECT_EQ(loaded->GetExecutors()[0]->GetAliveCount(), 2);

    const std::size_t at = text.find("LairSpawnProgramExecutor");
    // Renames the class in the stored text to one that the factory lacks; the rest of the entity
    // stays as it was.
    text.replace(at, std::string("LairSpawnProgramExecutor").size(), "MissingExecutor");
    xConsole::eCapture console;
    xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(text);
    reader.EnterBlock();
    xEntity::eWorld third;
    xEntity::eEntity* skipped = xEntity::LoadEntity(reader, &third);
    ASSERT_NE(skipped, nullptr);
    // The entity still loads, and the executor's place is kept as null, just as for an unknown
    // program name.
    ASSERT_EQ(Game::SpawnerExtender::FromEntity(skipped)->GetExecutors().size(), 1u);
    EXPECT_EQ(Game::SpawnerExtender::FromEntity(skipped)->GetExecutors()[0], nullptr);
    EXPECT_NE(console.Text().find("Class MissingExecutor not found"), std::string::npos) << console.Text();
}

}  // namespace
}  // namespace SpawnTest
