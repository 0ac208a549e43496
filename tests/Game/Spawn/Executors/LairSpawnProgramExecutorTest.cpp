// The lair executor: the first wave at once, refills every period up to the max count, failing
// prerequisites that still reset the timer, a burst on a lethal hit, and its saved form.
#include "Game/Spawn/Executors/LairSpawnProgramExecutor.h"

#include <gtest/gtest.h>

#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"
#include "Game/Spawn/Prerequisites/BuildingLevelSpawnProgramPrerequsity.h"
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "Game/Spawn/SpawnFixture.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"
#include "tests/support/SdlRoundTrip.h"

namespace SpawnTest {
namespace {

// Runs a lair program that sends foot units out of a red hall's door. Executor() makes a new
// executor on the same lair and collection, and the tests step it with Update or report the lair's
// death with OnSpawnerKilled. At 0.5 s an update, the period of 10 s takes 20 updates. Changes to
// the program or its unit type are made through the pointers the fixture keeps, and an executor
// already made sees them.
class LairExecutorTest : public SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        program = collection.Add("raiders");
        program->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_UNITS);
        Units().SetRawId(xEntity::xRaw::eId("foot"));
        // A wave from this range is expected to be 2 or 3 units. Two waves therefore fill the max
        // count of 4: 2 + 2 is just enough, and 3 + 2 is cut to 4.
        program->SetCountText("1 3");
        program->SetSpawnTime(10.0f);
        program->SetMaxCount(4);
        // Makes the first Update spawn at once instead of waiting out a period.
        program->SetFirstWave(true);
        lair = Place("hall", "red", {20.0f, 20.0f, GROUND});
        eQuantImpl::delta = 0.5f;
    }
    // Unchecked cast, good only for the TYPE_UNITS slot.
    Game::SpawnerTypeUnit& Units() { return *static_cast<Game::SpawnerTypeUnit*>(program->GetSpawnType(Game::SpawnProgram::TYPE_UNITS)); }
    std::unique_ptr<Game::SpawnProgramExecutor> Executor() { return program->CreateExecutor(lair, eTag("raiders"), &collection); }
    static int Alive(Game::SpawnProgramExecutor& executor) { return executor.GetAliveCount(); }

    Game::SpawnProgramCollectionBase collection;
    Game::SpawnProgram* program = nullptr;
    xEntity::eEntity* lair = nullptr;
};

TEST_F(LairExecutorTest, TheFirstWaveComesAtOnceAndPeriodsRefillUpToTheMaxCount) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = Executor();
    ASSERT_NE(executor, nullptr);
    EXPECT_STREQ(executor->GetClassName(), "LairSpawnProgramExecutor");
    // The first wave leaves the timer at 0 and does not count this update's 0.5 s, so the next
    // wave is due 20 updates later.
    executor->Update(lair);
    const int first = Alive(*executor);
    EXPECT_GE(first, 2);
    EXPECT_LE(first, 3);
    // The hall stands at y = 20 and its door 5 lower, so y = 15 tells the door from the hall's own
    // position.
    for (xEntity::eEntity* unit : static_cast<Game::LairSpawnProgramExecutor&>(*executor).Spawned())
        EXPECT_NEAR(unit->Position().y, 15.0f, 0.01f) << "at the door";
    // Nothing more before a full period.
    for (int i = 0; i < 19; ++i) executor->Update(lair);
    EXPECT_EQ(Alive(*executor), first);
    // The twentieth update since the first wave: 19 gave 9.5 s, this one makes 10.
    executor->Update(lair);
    EXPECT_EQ(Alive(*executor), 4);
    // Two more full periods pass with the count at its limit, and neither adds a unit.
    for (int i = 0; i < 40; ++i) executor->Update(lair);
    EXPECT_EQ(Alive(*executor), 4);
    EXPECT_EQ(executor->GetMaxCount(), 4);
    EXPECT_EQ(executor->GetSpawnTypeId(), xEntity::xRaw::eId("foot"));
}

TEST_F(LairExecutorTest, FailingPrerequisitesSpawnNothingButTheTimerStillResets) {
    // The list has to be set first, since Get below fetches the prerequisite that it names. The
    // hall does not reach level 5, so the check fails each time.
    Units().Prerequsities().SetList("building_level");
    static_cast<Game::BuildingLevelSpawnProgramPrerequsity*>(Units().Prerequsities().Get(Game::SPK_BUILDING_LEVEL))->SetLevel(5);
    std::unique_ptr<Game::SpawnProgramExecutor> executor = Executor();
    auto& lairExecutor = static_cast<Game::LairSpawnProgramExecutor&>(*executor);
    executor->Update(lair);
    EXPECT_EQ(Alive(*executor), 0);
    // The first wave is used up even though it spawned nothing; it is not held back until the
    // prerequisites are met.
    EXPECT_FALSE(lairExecutor.IsFirstExecute());
    // Twenty updates make one full period of 10 s. A timer that went on past a failed check would
    // read 10 here, not 0.
    for (int i = 0; i < 20; ++i) executor->Update(lair);
    EXPECT_EQ(Alive(*executor), 0);
    EXPECT_FLOAT_EQ(lairExecutor.GetTimer(), 0.0f);
}

TEST_F(LairExecutorTest, ALethalHitReleasesTheMaxCountUntracked) {
    program->SetMaxCount(5);
    std::unique_ptr<Game::SpawnProgramExecutor> executor = Executor();
    // The world's entities are counted because the burst is not tracked: the executor's own alive
    // count stays at 0.
    const int before = xScene::eScene::the->World().Count();
    // The burst is the whole max count of 5, not a draw from the range "1 3".
    executor->OnSpawnerKilled(lair);
    EXPECT_EQ(xScene::eScene::the->World().Count(), before + 5);
    EXPECT_EQ(Alive(*executor), 0);
    // The setting is read at the time of the hit, so turning it off works on an executor that
    // already exists. The total stays at the 5 of the first burst.
    Units().SetPostSpawn(false);
    executor->OnSpawnerKilled(lair);
    EXPECT_EQ(xScene::eScene::the->World().Count(), before + 5);
}

TEST_F(LairExecutorTest, ASpawnerWithoutDoorSpawnsNothingAndSaysSo) {
    // The skeleton has a root but no door_p bone, which is where units come out.
    Define("den", R"({extenders {"building"} {"entitynationality"}} {skeleton {bone "root"}})");
    xEntity::eEntity* den = Place("den", "red", {30.0f, 30.0f, GROUND});
    // Capturing starts before the update so that its message is caught.
    xConsole::eCapture console;
    std::unique_ptr<Game::SpawnProgramExecutor> executor = program->CreateExecutor(den, eTag("raiders"), &collection);
    executor->Update(den);
    EXPECT_EQ(Alive(*executor), 0);
    EXPECT_NE(console.Text().find("Can not find door_p in logovo <"), std::string::npos);
}

TEST_F(LairExecutorTest, TheStateSurvivesStoreAndLoadAndADeletedProgramEmptiesTheLink) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = Executor();
    executor->Update(lair);
    // Init comes before Load. The collection already holds "raiders" here, so unlike a loaded game
    // this copy needs no event to find its program.
    Game::LairSpawnProgramExecutor copy;
    copy.Init(eTag("raiders"), lair, &collection);
    auto& original = static_cast<Game::LairSpawnProgramExecutor&>(*executor);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(original, copy,
                                               [](Game::LairSpawnProgramExecutor& e, xIo::xSdl::eWriter& w) { e.Save(w); },
                                               [](Game::LairSpawnProgramExecutor& e, xIo::xSdl::eReader& r) { e.Load(r); }));
    EXPECT_EQ(copy.GetAliveCount(), executor->GetAliveCount());
    // Were this lost in the save, every load would release another first wave.
    EXPECT_FALSE(copy.IsFirstExecute());
    // The program goes while the executor still lives, so the executor must drop its link and not
    // keep a dangling pointer.
    collection.Item_Delete(0);
    EXPECT_EQ(executor->GetProgram(), nullptr);
    // Nothing is checked after this call: it is enough that an update without a program returns.
    executor->Update(lair);
}

// A saved game reads its spawners before the mission's programs: a loaded executor has no program
// until the programs' event. It goes on from the saved timer and wave, so the resumed game spawns
// at the quant the saved one would have; an executor whose programs are read again while it runs
// (the editor) still starts afresh.
TEST_F(LairExecutorTest, ALoadedExecutorGoesOnFromItsSavedTimerWhenItsProgramIsReadAfterIt) {
    std::unique_ptr<Game::SpawnProgramExecutor> executor = Executor();
    // The first update spends the first wave and leaves the timer at 0; the other six add 0.5
    // each, which gives 3.0.
    for (int i = 0; i < 7; ++i) executor->Update(lair);
    auto& original = static_cast<Game::LairSpawnProgramExecutor&>(*executor);
    ASSERT_FLOAT_EQ(original.GetTimer(), 3.0f);
    const auto save = [](Game::LairSpawnProgramExecutor& e, xIo::xSdl::eWriter& w) { e.Save(w); };
    const std::string text = TestSupport::SdlStoreText(original, save);
    EXPECT_NE(text.find("{timer 3.0}"), std::string::npos) << text;

    // An empty collection stands for programs that have not been read yet, so Init and Load find
    // nothing under the tag.
    Game::SpawnProgramCollectionBase later;
    Game::LairSpawnProgramExecutor loaded;
    loaded.Init(eTag("raiders"), lair, &later);
    xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(text);
    loaded.Load(reader);
    ASSERT_EQ(loaded.GetProgram(), nullptr);
    Game::SpawnProgram* read = later.Add("raiders");
    read->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_UNITS);
    read->SetSpawnTime(10.0f);
    read->SetMaxCount(4);
    // The first link after a load keeps the saved timer and wave. The same event sent to a running
    // executor, further down, resets them.
    eEvent(Game::ProgramLinkedExecutor::EV_PROGRAMS_LOADED).Send();
    EXPECT_EQ(loaded.GetProgram(), read);
    EXPECT_FLOAT_EQ(loaded.GetTimer(), 3.0f);
    EXPECT_FALSE(loaded.IsFirstExecute());
    EXPECT_EQ(TestSupport::SdlStoreText(loaded, save), text);

    // Read again while it runs: a restart, as before.
    for (int i = 0; i < 2; ++i) loaded.Update(lair);
    // A new program under the same tag takes the old one's place. The timer had moved on from 3.0,
    // so the 0 expected below can only come from a restart.
    later.Item_Delete(0);
    later.Add("raiders");
    eEvent(Game::ProgramLinkedExecutor::EV_PROGRAMS_LOADED).Send();
    EXPECT_FLOAT_EQ(loaded.GetTimer(), 0.0f);
}

TEST_F(LairExecutorTest, ASavedTimerThatIsNoTimeIsRefused) {
    // Each text needs its own check: nan compares false with every number, so a test for less than
    // zero lets it through, and inf is above any lower bound.
    for (const char* text : {"{timer -1.0}", "{timer nan}", "{timer inf}"}) {
        Game::LairSpawnProgramExecutor executor;
        executor.Init(eTag("raiders"), lair, &collection);
        xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(text);
        EXPECT_THROW(executor.Load(reader), xIo::xSdl::EFormat) << text;
    }
}

TEST_F(LairExecutorTest, OlderSavesNameTheirProgram) {
    Game::LairSpawnProgramExecutor executor;
    // The tag is left empty, so the program can only be found through the name in the text.
    executor.Init(eTag(), lair, &collection);
    xIo::xSdl::eReader reader = xIo::xSdl::eReader::FromText(R"({spawner_prog_id "raiders"} {spawner 0x0001})");
    executor.Load(reader);
    EXPECT_EQ(executor.GetProgram(), program);
    // The text holds neither timer nor wave, so the first wave is still due.
    EXPECT_TRUE(executor.IsFirstExecute());
}

TEST(SpawnExecutorFactory, MakesExecutorsByClassNameAndRefusesOthers) {
    // The class names are registered before the factory is asked for them; this test has no
    // fixture to do it.
    Game::RegisterSpawnExecutors();
    EXPECT_STREQ(Game::SpawnExecutorFactory().Create("CitySpawnProgramExecutor")->GetClassName(), "CitySpawnProgramExecutor");
    EXPECT_STREQ(Game::SpawnExecutorFactory().Create("LairSpawnProgramExecutor")->GetClassName(), "LairSpawnProgramExecutor");
    // An unknown name throws, so a caller does not have to test for a null executor.
    EXPECT_THROW(Game::SpawnExecutorFactory().Create("NoSuchExecutor"), Game::SpawnProgramExecutorFactory::EClassNotFound);
}

}  // namespace
}  // namespace SpawnTest
