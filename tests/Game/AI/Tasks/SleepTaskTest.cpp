// The sleep: standing first, lying down on request, the perk on from the beginning of "SLEEP" to
// the beginning of "SLEEP_UP", waking by the timer or by an attack (then not accomplished), an
// attack while standing left to the behaviour, and the timers carried through a save.
#include "Game/AI/Tasks/SleepTask.h"

#include <gtest/gtest.h>

#include "Game/AI/SleepInGuild.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;
using Game::Animation::WorkNotify;

// Drives a SleepTask directly, without a behaviour around it. The tests move the clock, report the
// animation phases by hand and read the animations the task asked for.
class SleepTaskTest : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        // The database holds the single perk that the sleep switches on and off, so no game data
        // is needed.
        perks.LoadFromRoot(UnitsTest::Document(R"(<Perks><Perk><s_name>ogre_regeneration</s_name><f_period>1</f_period>
            <Effect><s_type>healthchange</s_type><f_value>2</f_value></Effect></Perk></Perks>)")
                               ->GetRoot());
        Game::PerksDB::SetInstance(&perks);
        // Animation requests are added to the codes of the notify log, whose callback below
        // collects their tags.
        WorldModelTest::NotifyLog::Codes().push_back(Game::Animation::AnimationRequestNotify::ID);
        ogre = Make("rogue", "red");
        // Only animation requests are recorded, in the order they come. Other notifies that reach
        // the log are passed over.
        Game::FindExtender<WorldModelTest::NotifyLog>(ogre)->onNotify = [this](xEntity::eNotify& n) {
            if (const auto* request = dynamic_cast<const Game::Animation::AnimationRequestNotify*>(&n)) asked.push_back(request->tag.str());
        };
        sleep.Init(ogre, nullptr, &scorer);
    }
    // The global pointer is cleared while the perks member still exists.
    void TearDown() override {
        Game::PerksDB::SetInstance(nullptr);
        HeroTasks::TearDown();
    }
    // Hands the task an animation notify as if the animation had reached that phase. No animation
    // plays, so a test decides exactly when each phase begins or ends.
    void Report(const char* tag, int phase) {
        WorkNotify work{eTag(tag), phase};
        sleep.OnNotify(work);
    }
    bool Regenerates() const { return Game::RPGModule::Find(ogre)->HasPerk(eTag("ogre_regeneration")); }
    // Lies the ogre down: stand time over, "SLEEP_DOWN" and "SLEEP" begun.
    void FallAsleep() {
        // The 2 seconds use up the stand time, so Update asks for the "sleep" animation. The two
        // reports then take the task through lying down into sleep, and `asked` already holds one
        // entry afterwards.
        sleep.Activate();
        Later(2.0f);
        sleep.Update();
        Report("SLEEP_DOWN", WorkNotify::PHASE_START);
        Report("SLEEP", WorkNotify::PHASE_START);
    }

    Game::PerksDB perks;
    xEntity::eEntity* ogre = nullptr;
    SleepTask sleep;
    std::vector<std::string> asked;
};

// Follows an undisturbed sleep through all its phases, checking each timer one millisecond before
// its end and at its end.
TEST_F(SleepTaskTest, StandsTwoSecondsSleepsTenWithThePerkAndGetsUp) {
    EXPECT_TRUE(TaskRegistry::IsRegistered("SleepTask"));
    sleep.Activate();
    EXPECT_EQ(sleep.GetPhase(), SleepTask::PHASE_STAND);
    // 1.999 s is still too early and the further 0.001 s makes exactly 2 s, which is enough: the
    // timer has run out when the clock reaches it, not only after.
    Later(1.999f);
    EXPECT_EQ(sleep.Update(), TASK_WORKING);
    EXPECT_TRUE(asked.empty());
    Later(0.001f);
    sleep.Update();
    EXPECT_EQ(asked, std::vector<std::string>{"sleep"});
    // Asking for the animation does not change the phase. That happens when "SLEEP_DOWN" is
    // reported to have begun, and from then on the task can't be interrupted.
    EXPECT_TRUE(sleep.IsInterruptible()) << "still standing";
    Report("SLEEP_DOWN", WorkNotify::PHASE_START);
    EXPECT_EQ(sleep.GetPhase(), SleepTask::PHASE_DOWN);
    EXPECT_FALSE(sleep.IsInterruptible());
    EXPECT_FALSE(Regenerates());
    Report("SLEEP", WorkNotify::PHASE_START);
    EXPECT_TRUE(Regenerates()) << "on from the beginning of SLEEP";
    // The same check for the 10 seconds of sleep: at 9.999 s there is still only the first
    // request, and at 10 s "idle" follows.
    Later(9.999f);
    sleep.Update();
    EXPECT_EQ(asked.size(), 1u);
    Later(0.001f);
    sleep.Update();
    EXPECT_EQ(asked, (std::vector<std::string>{"sleep", "idle"}));
    Report("SLEEP_UP", WorkNotify::PHASE_START);
    EXPECT_EQ(sleep.GetPhase(), SleepTask::PHASE_UP);
    EXPECT_FALSE(Regenerates()) << "off from the beginning of SLEEP_UP";
    // The beginning of "SLEEP_UP" ends the perk but not the task. It stays working until that
    // animation is reported finished.
    EXPECT_EQ(sleep.Update(), TASK_WORKING);
    Report("SLEEP_UP", WorkNotify::PHASE_FINISH);
    EXPECT_EQ(sleep.Update(), TASK_DONE);
    EXPECT_TRUE(sleep.CountsForMotive());
}

// The same call has three outcomes by phase: refused while standing, taken without effect while
// lying down, and taken as a wake-up call while asleep.
TEST_F(SleepTaskTest, AnAttackWhileStandingIsTheBehavioursAndOneWhileAsleepWakesTheUnitUnaccomplished) {
    xEntity::eEntity* foe = Make("rogue", "blue");
    sleep.Activate();
    EXPECT_FALSE(sleep.HandleAttack(foe)) << "standing: the behaviour reacts";
    Later(2.0f);
    sleep.Update();
    Report("SLEEP_DOWN", WorkNotify::PHASE_START);
    // True keeps the behaviour from reacting, yet the attack is not remembered, so by itself it
    // would not spoil the sleep.
    EXPECT_TRUE(sleep.HandleAttack(foe)) << "lying down: ignored";
    EXPECT_FALSE(sleep.IsAttacked());
    Report("SLEEP", WorkNotify::PHASE_START);
    EXPECT_TRUE(sleep.HandleAttack(foe));
    EXPECT_TRUE(sleep.IsAttacked());
    EXPECT_EQ(asked, (std::vector<std::string>{"sleep", "idle"})) << "woken";
    // A further attack is still taken, but "idle" is not asked for again while the unit is already
    // waking.
    EXPECT_TRUE(sleep.HandleAttack(foe));
    EXPECT_EQ(asked.size(), 2u) << "woken once";
    // The full sleep time passes after the waking. If the timer were still running, it would add a
    // third request here.
    Later(10.0f);
    sleep.Update();
    EXPECT_EQ(asked.size(), 2u) << "the sleep timer no longer counts";
    Report("SLEEP_UP", WorkNotify::PHASE_START);
    Report("SLEEP_UP", WorkNotify::PHASE_FINISH);
    EXPECT_EQ(sleep.Update(), TASK_DONE);
    // The task ends as done, just like a full sleep, so this flag is what tells the two apart.
    EXPECT_FALSE(sleep.CountsForMotive());
    // Deactivate clears the phase and the attack mark, so nothing of this sleep remains in the
    // task.
    sleep.Deactivate();
    EXPECT_EQ(sleep.GetPhase(), SleepTask::PHASE_NONE);
    EXPECT_FALSE(sleep.IsAttacked());
}

TEST_F(SleepTaskTest, ALoadKeepsTheSecondsLeftAndRefusesTimersThatAreNoTime) {
    FallAsleep();
    // Of the 10 seconds 6.5 are used up, so the save must hold 10 - 6.5 = 3.5. The stand timer has
    // run out and is saved as 0.0.
    Later(6.5f);
    auto save = [](SleepTask& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    const std::string text = TestSupport::SdlStoreText(sleep, save);
    EXPECT_EQ(text, "{base\n\t{active}\n\t{status \"working\"}\n}\n{stand_timer 0.0}\n{sleep_timer 3.5}\n{phase \"sleep\"}\n"
                    "{is_attack false}\n{is_finish false}\n");
    // The clock is set far from where the save was made. A timer stored as a moment would now be
    // wrong, while 3.5 seconds left become 500000 + 3500 = 503500.
    eQuantImpl::current = 500000;
    SleepTask loaded;
    loaded.Init(ogre, nullptr, &scorer);
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/sleep.sav");
    loaded.Load(reader);
    EXPECT_EQ(loaded.GetPhase(), SleepTask::PHASE_SLEEP);
    EXPECT_EQ(loaded.SleepTimer(), 500000u + 3500u);
    EXPECT_EQ(TestSupport::SdlStoreText(loaded, save), text) << "store, load, store";
    // The request from falling asleep is dropped, so that what follows can only come from the
    // loaded task.
    asked.clear();
    Later(3.499f);
    loaded.Update();
    EXPECT_TRUE(asked.empty());
    Later(0.001f);
    loaded.Update();
    EXPECT_EQ(asked, std::vector<std::string>{"idle"});

    // Negative, not-a-number and infinite seconds can't be turned into a moment on the clock. The
    // old key "timer" is checked as strictly as the current ones.
    for (const char* bad : {"{sleep_timer -1.0}", "{stand_timer nan}", "{timer inf}"}) {
        SCOPED_TRACE(bad);
        SleepTask refused;
        auto badReader = xIo::xSdl::eReader::FromText(bad, "@/saves/sleep.sav");
        EXPECT_THROW(refused.Load(badReader), xIo::xSdl::EFormat);
    }
    SleepTask older;
    auto olderReader = xIo::xSdl::eReader::FromText("{timer 2.0}", "@/saves/sleep.sav");
    older.Load(olderReader);
    EXPECT_EQ(older.SleepTimer(), eQuantImpl::current + 2000u) << "\"timer\" of older saves is the sleep timer";
}

// The time comes from the "time" value of the unit's "sleep_in_guild" property. Without that
// property, and also for a null unit, it is 10 seconds.
TEST_F(SleepTaskTest, AHeroSleepsInAGuildForItsPropertysTimeOrTenSeconds) {
    Define("sleepy", R"({skeleton {bone "root"}} {properties {"sleep_in_guild" {time 4.0}}})");
    Define("sleepless", R"({skeleton {bone "root"}})");
    EXPECT_EQ(Game::SleepInGuild::SecondsFor(Spawn("sleepy")), 4.0f);
    EXPECT_EQ(Game::SleepInGuild::SecondsFor(Spawn("sleepless")), 10.0f);
    EXPECT_EQ(Game::SleepInGuild::SecondsFor(nullptr), 10.0f);
}

}  // namespace
}  // namespace HeroTasksTest
