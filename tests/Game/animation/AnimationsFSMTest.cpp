// The units' animation machine: requests and their paths, subsets, work states with their random
// animations, frame notifications and speed, and the saved form of a unit caught mid-animation.
#include "Game/animation/AnimationsFSM.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/animation/AnimationFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "support/BoxCapture.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace AnimationTest;
using Game::Animation::AnimationsFSM;
using Game::Animation::AnimationRequestNotify;
using Game::Animation::SubsetRequestNotify;
using Strings = std::vector<std::string>;

// idle -> walk -> run is the only way to run; "far" is active but no state leads to it; "strike"
// sends a frame notification at frame 10 and another at the end.
constexpr const char* UNIT = R"(
{skeleton {bone "root"}}
{properties {"speed_property"}}
{animations {clip "idle" {length 1.0}} {clip "walk" {length 1.0}} {clip "run" {length 1.0}}
            {clip "attack" {length 1.5}} {clip "attack2" {length 1.5}} {clip "strike" {length 2.0}}}
{fsm
    {state "idle" {active} {requests "idle"} {next "walk" "attack" "strike"}}
    {state "walk" {active} {requests "walk" "move"} {next "idle" "run"}}
    {state "run" {active} {requests "run" "move"} {next "walk"}}
    {state "attack" {active} {requests "attack"} {next "idle"} {restrict "attack"}}
    {state "strike" {active} {requests "strike"} {next "idle"}}
    {state "far" {active} {requests "far"} {next "idle"}}
    {subset "DEFAULT" "idle" "walk" "run" "attack" "strike" "far"}
    {subset "PANIC" "idle" "walk"}
    {start "idle"}
}
{extenders {"anim_log"} {"fsm.animationsfsm"
    {statework "idle" {looped} {syncnotifystart "idling"} {syncnotifyfinish "idled"} {animname "idle"}}
    {statework "walk" {looped} {syncnotifystart "walking"} {animname "walk"}}
    {statework "attack" {random} {animname "attack" {count 1}} {animname "attack2" {count 3}}}
    {statework "strike" {looped} {syncnotifystart "swing"} {syncnotifyfinish "done"}
        {animname "strike" {frame 10 "hit"} {frame -1 "over"}}}
}})";

// A unit with the machine defined above is spawned and driven through notifications, while the
// quanta are run by hand. Requests wait for the next quantum but subset switches act when sent, so
// the tests check some results before any quantum has run. What the machine tells the unit is read
// from the log extender, where phase 0 is a state's start name, 1 its finish name and 2 the name
// given to frame -1.
class AnimationsFSMTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Define("unit", UNIT);
        unit = Spawn("unit");
        // The unit owns its machine and log, so both pointers are good only as long as this unit
        // lives.
        machine = Game::Animation::GetAnimationsFSM(unit);
        log = xEntity::Extender<AnimLog>(unit);
        ASSERT_NE(machine, nullptr);
        GameMode(true);
    }
    void Request(const char* tag) { AnimationRequestNotify(eTag(tag)).Send(unit); }
    int State(const char* name) const { return machine->FindState(eTag(name)); }
    // Asks by request tag and not by state name: walk and run both answer "move", for example.
    bool In(const char* tag) const { return machine->IsInTaggedState(eTag(tag)); }
    // Requests the tag and plays until the machine is in a state that answers it.
    bool Reach(const char* tag) {
        Request(tag);
        // The condition is tested before the first quantum, so a tag that the current state
        // already answers returns true at once, with the request still pending. The default limit
        // of 500 quanta of 16 ms makes 8 seconds, longer than the longest clip here.
        return QuantUntil([&] { return In(tag); });
    }
    // The result is null when the unit has no animator of that name, which the tests use to tell
    // what is playing.
    const xBone::eAnimator* Animator(const char* name) const { return xEntity::Animations(unit)->Find(eTag(name)); }

    xEntity::eEntity* unit = nullptr;
    AnimationsFSM* machine = nullptr;
    AnimLog* log = nullptr;
};

TEST_F(AnimationsFSMTest, RegistersUnderTheMachinesFullNameWithItsTunables) {
    EXPECT_EQ(AnimationsFSM::FullName(), "fsm.animationsfsm");
    EXPECT_STREQ(machine->TypeName(), "animationsfsm");
    // This factor enters the speed test further down, where 0.5 * 0.75 gives 0.375.
    EXPECT_FLOAT_EQ(AnimationsFSM::MoveFactor().Get(), 0.75f);
    EXPECT_NE(xSet::Search("zqAnimSubset", xSet::eType::Bool), nullptr);
    EXPECT_NE(xSet::Search("zqFsmWorkLog", xSet::eType::Bool), nullptr);
    EXPECT_EQ(Game::Animation::GetAnimationsFSM(nullptr), nullptr);
}

TEST_F(AnimationsFSMTest, SpawnEntersTheStartStateAndPlaysItsWork) {
    EXPECT_TRUE(In("idle"));
    // No quantum has been run yet, so the start state was entered during the spawn.
    EXPECT_EQ(log->lines, (Strings{"55 idling 0"}));
    ASSERT_NE(Animator("idle"), nullptr);
    EXPECT_TRUE(machine->ThreadRunning(eTag("tread_pose")));
    EXPECT_FLOAT_EQ(machine->GetWorkDuration(), 1.0f);
}

TEST_F(AnimationsFSMTest, OnlyTheLastRequestOfAFrameRunsOnTheNextTick) {
    Request("walk");
    // There is room for one pending request, so this one replaces "walk" before the machine has
    // looked at it.
    Request("strike");
    EXPECT_TRUE(machine->Path().empty()) << "nothing before the tick";
    EXPECT_EQ(machine->PendingRequest(), eTag("strike"));
    Quant();
    // The tick has turned the request into a path, which empties the pending slot while the state
    // itself stays idle.
    EXPECT_EQ(machine->PendingRequest(), eTag());
    EXPECT_TRUE(machine->IsHeadingToTaggedState(eTag("strike"))) << "waits for the idle animation to end";
    ASSERT_TRUE(QuantUntil([&] { return In("strike"); }));
    // The idle state's finish name comes before the next state's start name, and "walking" is
    // missing because the first request was lost.
    EXPECT_EQ(log->lines, (Strings{"55 idling 0", "55 idled 1", "55 swing 0"})) << "never walked";
}

TEST_F(AnimationsFSMTest, RequestPathsAreTheShortestChainOfReachableStates) {
    // The same vector serves every search, so a search that succeeds has to replace what the one
    // before left in it.
    std::vector<int> path;
    // Target first: run, then walk.
    ASSERT_TRUE(machine->FindRequestPath(eTag("run"), path));
    // The path is stored backwards and taken from its end: walk is entered first, then run. The
    // current state, idle, is not part of it.
    EXPECT_EQ(path, (std::vector<int>{State("run"), State("walk")}));
    // "move" is answered by walk (one step) before run (two).
    ASSERT_TRUE(machine->FindRequestPath(eTag("move"), path));
    EXPECT_EQ(path, (std::vector<int>{State("walk")}));
    // The current state answers: an empty path.
    ASSERT_TRUE(machine->FindRequestPath(eTag("idle"), path));
    EXPECT_TRUE(path.empty());
    // Nothing leads to "far"; nothing answers "fly".
    EXPECT_FALSE(machine->FindRequestPath(eTag("far"), path));
    EXPECT_FALSE(machine->FindRequestPath(eTag("fly"), path));
}

TEST_F(AnimationsFSMTest, AnUnreachableTagIsDropped) {
    // The state is active in the DEFAULT subset, but it appears in no other state's next list, so
    // the search from idle never meets it.
    Request("far");
    Quant();
    EXPECT_TRUE(machine->Path().empty());
    EXPECT_EQ(machine->PendingRequest(), eTag());
    EXPECT_TRUE(In("idle"));
}

TEST_F(AnimationsFSMTest, ATagTheCurrentStateAnswersEntersItAgain) {
    Request("idle");
    Quant();
    // The search alone gives an empty path for this tag, as tested above. The tick puts the
    // current state itself on the path, so that it is left and entered again once its clip has
    // ended.
    EXPECT_EQ(machine->Path(), (std::vector<int>{State("idle")}));
    ASSERT_TRUE(QuantUntil([&] { return machine->Path().empty(); }));
    EXPECT_EQ(log->lines, (Strings{"55 idling 0", "55 idled 1", "55 idling 0"}));
}

TEST_F(AnimationsFSMTest, ARestrictedStateIsEnteredOnlyForItsTags) {
    // attack may be entered for "attack" only: a walk from attack's side cannot pass through it.
    ASSERT_TRUE(Reach("attack"));
    std::vector<int> path;
    ASSERT_TRUE(machine->FindRequestPath(eTag("walk"), path));
    // Attack leads to idle alone, so the way to walk has two steps, stored with the target first.
    EXPECT_EQ(path, (std::vector<int>{State("walk"), State("idle")}));
}

TEST_F(AnimationsFSMTest, SubsetSwitchesAreReportedOnce) {
    // The first request switches, the second names the subset already set, and the third names one
    // that does not exist. Only the first may change anything or be logged.
    SubsetRequestNotify(eTag("PANIC")).Send(unit);
    SubsetRequestNotify(eTag("PANIC")).Send(unit);
    SubsetRequestNotify(eTag("NO_SUCH")).Send(unit);
    EXPECT_EQ(machine->Subset(), eTag("PANIC"));
    EXPECT_EQ(log->lines, (Strings{"55 idling 0", "58 DEFAULT PANIC"}));
    // Attack belongs to DEFAULT and not to PANIC, so the switch has made it inactive.
    EXPECT_FALSE(machine->Active(State("attack")));
}

TEST_F(AnimationsFSMTest, WeightsGiveCumulativeProbabilities) {
    const Game::Animation::WorkState* attack = machine->States_()->Find(eTag("attack"));
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->animations.size(), 2u);
    // The counts 1 and 3 sum to 4, so the stored values are running sums: 1 / 4 = 0.25 and (1 + 3)
    // / 4 = 1.
    EXPECT_FLOAT_EQ(attack->animations[0]->probability, 0.25f);
    EXPECT_FLOAT_EQ(attack->animations[1]->probability, 1.0f);
    struct Case {
        uint32_t percent;
        const char* expected;
    };
    // The draw is compared with the running sums in order and the bound is included: 25 still
    // picks the first animation and 26 the second.
    for (const Case& c : {Case{0, "attack"}, Case{25, "attack"}, Case{26, "attack2"}, Case{99, "attack2"}}) {
        // The generator is placed right before the pick, because a draw made by anything else in
        // between would use up the chosen value.
        PlaceGenerator(c.percent, 100);
        EXPECT_EQ(attack->PickRandomAnimation()->name, eTag(c.expected)) << "u = " << c.percent << "%";
    }
}

TEST_F(AnimationsFSMTest, TheRandomAnimationIsPlayedWhenTheStateIsEntered) {
    Quant(1, 1);  // the scene's safety field arms its update timer with a draw of its own
    // A draw of 26 lies just past the first animation's 0.25, so attack2 has to be chosen on
    // entry.
    PlaceGenerator(26, 100);
    ASSERT_TRUE(Reach("attack"));
    EXPECT_NE(Animator("attack2"), nullptr);
    EXPECT_EQ(Animator("attack"), nullptr);
}

TEST_F(AnimationsFSMTest, WeightsSummingToZeroWarnAndAlwaysPickTheFirst) {
    // The capture begins before the definition is read, so a warning given there or at the spawn
    // is counted, and there must be exactly one.
    xDebug::eCapture capture;
    Define("zero", R"({animations {clip "a" {length 1}} {clip "b" {length 1}}}
                      {fsm {state "s" {active}}}
                      {extenders {"fsm.animationsfsm" {statework "s" {random} {animname "a" {count 0}} {animname "b" {count 0}}}}})");
    xEntity::eEntity* other = Spawn("zero");
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_EQ(capture.Warnings()[0].text, "Wrong probability [0]");
    EXPECT_EQ(capture.Warnings()[0].level, 1);
    const auto* work = Game::Animation::GetAnimationsFSM(other)->States_()->Find(eTag("s"));
    // With no weight to divide by, the pick may not depend on the draw, so both ends and the
    // middle are tried.
    for (uint32_t percent : {0u, 50u, 99u}) {
        PlaceGenerator(percent, 100);
        EXPECT_EQ(work->PickRandomAnimation()->name, eTag("a"));
    }
}

TEST_F(AnimationsFSMTest, AMovingUnitsAnimationFollowsItsSpeedFactor) {
    Game::SpeedProperty* speed = Game::SpeedProperty::Find(unit);
    ASSERT_NE(speed, nullptr);
    speed->moving = true;
    speed->speedFactor = 0.5f;
    Quant();
    // Below full speed the factor is multiplied by the move factor: 0.5 * 0.75 = 0.375. The same
    // rate is written back to the speed property.
    EXPECT_FLOAT_EQ(Animator("idle")->Speed(), 0.375f);
    EXPECT_FLOAT_EQ(speed->animationRate, 0.375f);
    speed->speedFactor = 1.0f;
    Quant();
    // At a factor of 1 the clip runs at its full speed, not at 0.75, so the move factor is left
    // out there.
    EXPECT_FLOAT_EQ(Animator("idle")->Speed(), 1.0f);
    // Not moving: the animation's own speed whatever the factor.
    speed->moving = false;
    speed->speedFactor = 0.5f;
    Quant();
    EXPECT_FLOAT_EQ(Animator("idle")->Speed(), 1.0f);
}

TEST_F(AnimationsFSMTest, FrameNotificationsComeDueAsTheAnimationPlays) {
    ASSERT_TRUE(Reach("strike"));
    // The lines from reaching the state are dropped, so the first one to appear is the frame
    // notification.
    log->lines.clear();
    ASSERT_TRUE(QuantUntil([&] { return !log->lines.empty(); }));
    EXPECT_EQ(log->lines, (Strings{"56 hit played"}));
    // The check lets the notification come up to half a frame before its nominal frame 10.
    EXPECT_GE(Animator("strike")->Frame(), 9.5f);
    // At its end the last one, and the looped work starts again with both pending.
    log->lines.clear();
    // 200 quanta are 3.2 seconds, enough for the rest of the two-second clip.
    ASSERT_TRUE(QuantUntil([&] { return log->lines.size() >= 1; }, 200));
    EXPECT_EQ(log->lines, (Strings{"55 over 2"}));
    // One bit stands for each pending frame notification, so 3 means that both of strike's are due
    // again. The log has no "done" or "swing" because looping does not leave the state.
    EXPECT_EQ(machine->Context().mask, 3u);
    EXPECT_NE(Animator("strike"), nullptr);
}

TEST_F(AnimationsFSMTest, LeavingAStateEarlySendsThePendingNotificationsAndDoesNotLoop) {
    ASSERT_TRUE(Reach("strike"));
    log->lines.clear();
    // The panic subset has no strike: the state is left at once for idle.
    SubsetRequestNotify(eTag("PANIC")).Send(unit);
    Request("idle");
    Quant();
    // The order matters: the frame notification not yet reached is sent as stopped, then the one
    // for the end, then the state's finish name, and last the start name of the new state.
    EXPECT_EQ(log->lines, (Strings{"58 DEFAULT PANIC", "56 hit stopped", "55 over 2", "55 done 1", "55 idling 0"}));
    EXPECT_EQ(Animator("strike"), nullptr) << "not started again";
    EXPECT_TRUE(In("idle"));
    // The stopped mark belongs to the state that was left and must not carry over into idle.
    EXPECT_FALSE(machine->Context().stopped);
}

TEST_F(AnimationsFSMTest, AUnitSavedMidAnimationReloadsAsItWas) {
    ASSERT_TRUE(Reach("strike"));
    Quant(5);
    Game::SpeedProperty::Find(unit)->moving = true;
    // The slower speed gives the animator a value other than its usual 1, so a speed that was not
    // saved would be noticed.
    Game::SpeedProperty::Find(unit)->speedFactor = 0.5f;
    Quant();
    Request("walk");  // waits for the strike to end: a path and the request are saved
    Quant();
    // No quantum follows, so this request is still pending when the unit is saved, beside the path
    // made for "walk".
    Request("idle");
    // A copy, not a pointer, because the unit and its animators are freed before the comparison.
    const xBone::eAnimator before = *Animator("strike");
    const uint32_t mask = machine->Context().mask;
    // With nothing pending, comparing the masks below would prove little.
    ASSERT_NE(mask, 0u);

    // The saved unit goes, and the save brings it back under its id.
    struct Slot {
        xEntity::eEntity* entity = nullptr;
    };
    Slot original{unit};
    Slot again;
    std::string first;
    const auto store = [](Slot& slot, xIo::xSdl::eWriter& w) { slot.entity->Store(w); };
    const auto load = [&](Slot& slot, xIo::xSdl::eReader& r) {
        xEntity::Delete(unit, 0);
        // Deleting alone does not free the entity; it has to be gone from the world before another
        // takes its id.
        xScene::eScene::the->World().FreeDeleted();
        // The loader expects the reader to stand inside the saved entity's block.
        r.EnterBlock();
        slot.entity = xEntity::LoadEntity(r, &xScene::eScene::the->World());
        if (!slot.entity) throw std::runtime_error("the unit did not load");
    };
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(original, again, store, load, &first));
    EXPECT_NE(first.find("animationstates"), std::string::npos) << first;
    EXPECT_NE(first.find("workpath"), std::string::npos) << first;
    EXPECT_NE(first.find("lastrequest"), std::string::npos) << first;

    AnimationsFSM* loaded = Game::Animation::GetAnimationsFSM(again.entity);
    ASSERT_NE(loaded, nullptr);
    // The fixture's pointers still refer to the freed unit, and State and Animator go through
    // them. The log pointer is not renewed, so it must not be used from here on.
    unit = again.entity;
    machine = loaded;
    const xBone::eAnimator* after = xEntity::Animations(unit)->Find(eTag("strike"));
    ASSERT_NE(after, nullptr);
    // The frames are compared exactly: a rounded value in the save would let the restored clip end
    // at another moment.
    EXPECT_EQ(after->Frame(), before.Frame());
    // The clip time itself, not only its frame: the restored strike ends in the same quant.
    EXPECT_NE(first.find("{animators"), std::string::npos) << first;
    EXPECT_EQ(after->State().timeMs, before.State().timeMs);
    EXPECT_EQ(after->Speed(), before.Speed());
    EXPECT_EQ(after->Looped(), before.Looped());
    EXPECT_EQ(after->EndFlag(), before.EndFlag());
    EXPECT_TRUE(loaded->IsInTaggedState(eTag("strike")));
    EXPECT_EQ(loaded->Context().active->name, eTag("strike"));
    EXPECT_EQ(loaded->Context().current->name, eTag("strike"));
    EXPECT_EQ(loaded->Context().mask, mask);
    // Walk is the target and idle the step towards it, since strike leads to idle alone.
    EXPECT_EQ(loaded->Path(), (std::vector<int>{State("walk"), State("idle")}));
    EXPECT_EQ(loaded->PendingRequest(), eTag("idle"));
    EXPECT_EQ(loaded->Subset(), eTag("DEFAULT"));
    // Looking up the id by the definition's name gives the prototype. Equal pointers show that
    // loading did not make the unit its own copy of the work states.
    const AnimationsFSM* prototype = Game::Animation::GetAnimationsFSM(xEntity::xRaw::eId("unit").Entity());
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(loaded->SharedWorkStates(), prototype->SharedWorkStates()) << "the definition's, shared";
}

TEST_F(AnimationsFSMTest, ASavedWorkStateTheDefinitionLacksIsReportedAndSkipped) {
    xDebug::eCapture capture;
    // The definition has work states for idle, walk, attack and strike, but none called dance.
    const std::string text = R"({entity "unit" 700 {position 0 0 0} {direction 1 0}
        {"fsm.animationsfsm" {statework "dance" {active} {activeanim "dance"}}}})";
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/bad.sav");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    // The count is still the definition's four, so the unknown state was skipped and not added,
    // and the unit loaded all the same.
    EXPECT_EQ(Game::Animation::GetAnimationsFSM(loaded)->SharedWorkStates()->Count(), 4);
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_NE(capture.Errors()[0].text.find("/saves/bad.sav"), std::string::npos);
    EXPECT_NE(capture.Errors()[0].text.find("[dance]"), std::string::npos);
}

TEST_F(AnimationsFSMTest, BadNotificationsAndFramesOfADefinitionAreReported) {
    xDebug::eCapture capture;
    Define("bad", R"({fsm {state "s" {active}}}
                     {extenders {"fsm.animationsfsm" {statework "s" {syncnotifystart ""}
                         {animname "a" {frame 3 ""}} {animname "b" {frame 2 "ok"}}}
                       {statework "s" {active_frame "b" 1} {active_frame "b" 0}}}})");
    // The definition is still usable: its faults are reported and the spawn goes through.
    ASSERT_NE(Spawn("bad"), nullptr);
    // The messages must come in the order of the definition. Animation b has one frame, whose
    // index is 0, so the active frame 1 is out of range while the 0 after it gives no message.
    EXPECT_EQ(capture.Texts(), (Strings{"Unknow notify [].", "Unknow notify [].",
                                        "Animation [a] has frame [3] with unrecognized name!!!",
                                        "Animation [b] has invalid active frame [1]"}));
}

TEST_F(AnimationsFSMTest, CapacitiesOfADefinitionEndTheProcessNamingTheFile) {
    std::string states;
    // Each block goes one over its capacity: 71 work states for 70, six animations for five, and
    // 16 frames for 15.
    for (int i = 0; i < 71; ++i) states += "{statework \"s" + std::to_string(i) + "\"}";
    const std::string six = R"({statework "x" {animname "a"} {animname "b"} {animname "c"} {animname "d"} {animname "e"} {animname "f"}})";
    std::string frames = R"({statework "x" {animname "a")";
    for (int i = 0; i < 16; ++i) frames += "{frame " + std::to_string(i) + " \"f\"}";
    // These braces close the animation and the work state left open above.
    frames += "}}";
    struct Case {
        std::string block;
        const char* text;
    };
    for (const Case& c : {Case{states, "StackArray<70>: overflow 71"}, Case{six, "StackArray<5>: overflow 6"},
                          Case{frames, "StackArray<15>: overflow 16"}}) {
        // A fatal error would end the process; in this mode it is thrown instead, so the loop can
        // read its text and go on to the next case.
        TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
        try {
            Define("big", "{extenders {\"fsm.animationsfsm\" " + c.block + "}}");
            // Reached only when the definition was read without a fatal error.
            ADD_FAILURE() << "no fatal error for " << c.text;
        } catch (const TestSupport::FatalBoxThrown& fatal) {
            EXPECT_NE(std::string(fatal.what()).find("big.def"), std::string::npos) << fatal.what();
            EXPECT_NE(std::string(fatal.what()).find(c.text), std::string::npos) << fatal.what();
        }
        // The next case defines "big" again, so what this one left behind is cleared first.
        xEntity::xRaw::ResetDefinitions();
    }
}

}  // namespace
