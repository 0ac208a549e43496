// The progress terms on the scripted sample level (the quest "q_sample", the triggers "two_days"
// and "switch_quests", the heroes 2 of k1 and 3 of k2 in the zone "tavern_yard"): the AI work of
// tagged units, the last spell cast, a quest's state, a trigger's completion, and the mission
// check's reports of items naming nothing.
#include <gtest/gtest.h>

#include <memory>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"
#include "Game/AI/Tasks/SleepTask.h"
#include "Game/Magic/SpellCastEventData.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/QuestManagement/RegisterQuestManagement.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/entity/Tags.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Triggers.h"
#include "engine/script/Load.h"

namespace {

using Game::AI::Behaviour;

// A task that only answers its type name: the term looks at nothing else.
template <const char* TypeName>
class NamedTask : public Game::AI::Task {
public:
    // A new object is a full copy, because the class has no state beyond its type name.
    std::unique_ptr<Task> Clone() const override { return std::make_unique<NamedTask>(); }
    // The id and the type name are the same string, so a task can be found by the TYPE_NAME
    // constant that also decides the verdict.
    const char* GetId() const override { return TypeName; }
    const char* GetTypeName() const override { return TypeName; }
};

// A behaviour with one sleep and one protect task, which do no work. A test picks the current one
// by hand, so no AI decision can change it between two verdicts.
class WatchBehaviour : public Behaviour {
public:
    // Has to equal the extender name in the "watcher" definition; that string is how a spawned
    // unit gets this behaviour.
    static constexpr const char* NAME = "behaviour.watchbehaviour";
    WatchBehaviour() {
        // Filed under GOLEM, the same list Busy searches; a task added under another key wouldn't
        // be found there.
        AddTask(GOLEM, std::make_unique<NamedTask<Game::AI::SleepTask::TYPE_NAME>>());
        AddTask(GOLEM, std::make_unique<NamedTask<Game::AI::ProtectEntityTask::TYPE_NAME>>());
    }
    const char* ExtenderName() const override { return NAME; }
    // The constructor fills the task list, so each new object has its own two tasks and watchers
    // can be busy with different ones.
    eResource* NewObject(unsigned long) const override { return new WatchBehaviour; }
};

// Drives each progress term from the state it reads: a watcher's current task, a spell cast event,
// a quest's state or a trigger's flag. Terms that depend on the present world are evaluated from
// text, while the spell term, which remembers what it heard, is compiled once and evaluated
// repeatedly through the Verdict overload that takes an atom.
class ProgressTermsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterQuestManagement();
        // Comes before the "watcher" type is defined and spawned, since that type names this
        // extender.
        Utility::RegisterEntityExtender<WatchBehaviour>();
        ASSERT_TRUE(LoadLevel("single_missions/sample:scripted"));
        Define("watcher", R"({skeleton {bone "root"}} {extenders {"entitynationality"} {"entityclasses" "unit"} {"behaviour.watchbehaviour"}})");
    }
    // A watcher of k1 at the point, tagged "watch"; its behaviour.
    static Behaviour* Watcher(float x = 30.0f, float y = 28.0f) {
        // The default point lies inside "tavern_yard" and outside "market"; the zone checks rely
        // on it.
        xEntity::eEntity* unit = SpawnOf("watcher", "k1", x, y);
        xEntity::Tags(unit, {eTag("watch")});
        return Behaviour::Find(unit);
    }
    // Only sets the pointer to one of the behaviour's own tasks. The name must be one that the
    // constructor added.
    static void Busy(Behaviour* behaviour, const char* task) { behaviour->SetCurrentTask(behaviour->FindTask(Behaviour::GOLEM, task)); }
    // Gives the caller an atom to keep, for terms whose answer depends on events received during
    // the atom's lifetime.
    static std::unique_ptr<xScript::eAtom> Compile(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        return xScript::LoadCall(reader, xScript::StaticBase());
    }
    // "error" means that the result holds no boolean, which is different from false. Declaring
    // this overload hides the base class's Verdict for text, so the using declaration below is
    // needed to bring it back.
    static std::string Verdict(xScript::eAtom& atom) {
        xDda::eValue result;
        xScript::Evaluate(atom, result);
        bool verdict = false;
        return result.Get(verdict) ? (verdict ? "true" : "false") : "error";
    }
    using EntityCommandsFixture::Verdict;
    // Sends just the event, without a caster or a real spell, as the term listens to nothing more.
    static void Cast(const char* kingdom, const char* spell) {
        eEvent(Game::SpellCastEventData::EV_SPELL_CAST, new Game::SpellCastEventData(Game::KingdomDescriptor(eTag(kingdom)), spell, false)).Send();
    }
    // Loads a fragment such as {state "Victory"} into the live quest, which changes the state
    // directly without playing the quest through.
    static void SetQuestState(const char* state) {
        const Game::Quests* quests = Game::Quests::Get();
        ASSERT_NE(quests, nullptr);
        ASSERT_GE(quests->Item_Find("q_sample"), 0);
        Game::SC_Quest* quest = quests->Quest(quests->Item_Find("q_sample"));
        auto reader = xIo::xSdl::eReader::FromText(std::string("{state \"") + state + "\"}", "mission");
        xDda::xService::Load(*quest, reader);
    }
};

TEST_F(ProgressTermsTest, AITaskActiveLooksAtTheTaggedUnitsInTheZone) {
    // The number selects the work asked about: 0 is protecting, 1 sleeping and 2 attacking, as the
    // checks below show.
    const char* anySleep = R"({sc_check_ai_task_any_tag "watch" 1 ""})";
    const char* allSleep = R"({sc_check_ai_task_all_tag "watch" 1 ""})";
    EXPECT_EQ(Verdict(allSleep), "false") << "all tagged with none tagged is not vacuously true";
    EXPECT_EQ(Verdict(anySleep), "false");

    Behaviour* sleeper = Watcher();
    Behaviour* guard = Watcher();
    ASSERT_NE(sleeper, nullptr);
    ASSERT_NE(guard, nullptr);
    // One sleeper and one guard satisfy "any" but not "all"; turning the guard into a sleeper
    // further down satisfies both.
    Busy(sleeper, Game::AI::SleepTask::TYPE_NAME);
    Busy(guard, Game::AI::ProtectEntityTask::TYPE_NAME);
    EXPECT_EQ(Verdict(anySleep), "true");
    EXPECT_EQ(Verdict(allSleep), "false");
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "watch" 0 "tavern_yard"})"), "true");
    Busy(guard, Game::AI::SleepTask::TYPE_NAME);
    EXPECT_EQ(Verdict(allSleep), "true");

    // A third watcher far off: outside the zone it is not examined; a zone no mission zone has
    // examines every tagged unit.
    Watcher(60.0f, 60.0f);
    // The third watcher has no current task. The yard leaves it out, so the two sleepers give
    // true; the unknown zone takes in all three, and the idle one makes the verdict false.
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_all_tag "watch" 1 "tavern_yard"})"), "true");
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_all_tag "watch" 1 "nowhere"})"), "false");
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_all_tag "watch" 1 "market"})"), "false") << "none in the market";

    // "attack" reads the attack mode, whatever the task.
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "watch" 2 ""})"), "false");
    // Switches the attack mode on without a target. The current task is still sleep, so the change
    // of verdict comes from the mode alone.
    sleeper->StartFight(nullptr);
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "watch" 2 ""})"), "true");

    // A task outside 0..2, a unit without behaviour, a wrong type.
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "watch" 3 ""})"), "false");
    // Hero 2 gets a tag of his own, so that the call finds a unit but no behaviour on it, which
    // must give false and not an error.
    xEntity::Tags(Entity(2), {eTag("hero2")});
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "hero2" 2 ""})"), "false");
    EXPECT_EQ(Verdict(R"({sc_check_ai_task_any_tag "watch" "sleep" ""})"), "error");
}

TEST_F(ProgressTermsTest, ASpellCastStaysTheLastOneUntilAnotherIsCast) {
    // Compiled before any cast, because the atom hears only the events sent while it exists.
    std::unique_ptr<xScript::eAtom> fireball = Compile(R"({sc_player_spell_casted "fireball"})");
    EXPECT_EQ(Verdict(*fireball), "false");
    Cast("k2", "fireball");
    EXPECT_EQ(Verdict(*fireball), "true") << "any kingdom's cast";
    EXPECT_EQ(Verdict(*fireball), "true") << "and again";
    std::unique_ptr<xScript::eAtom> later = Compile(R"({sc_player_spell_casted "fireball"})");
    EXPECT_EQ(Verdict(*later), "false") << "a cast before the atom was made is not heard";
    // The atom remembers one spell, so "heal" replaces "fireball" even though another kingdom cast
    // it.
    Cast("k1", "heal");
    EXPECT_EQ(Verdict(*fireball), "false");
    // Another peer's cast in the same process is not this game's.
    xCore::SetCurrentPeer(1);
    // If this cast were heard, the last spell would be "fireball" again and the verdict true;
    // false shows that "heal" is still remembered.
    Cast("k1", "fireball");
    // Restored before evaluating, so that the atom is asked as the peer it was made for.
    xCore::SetCurrentPeer(0);
    EXPECT_EQ(Verdict(*fireball), "false");
}

TEST_F(ProgressTermsTest, QuestCompleteFollowsTheQuestsState) {
    // The second argument is the state asked for: 0 active, 1 victory, 2 defeat. A freshly loaded
    // quest counts as active.
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" 0})"), "true") << "active";
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" 1})"), "false");
    SetQuestState("Victory");
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" 0})"), "false") << "no longer active";
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" 1})"), "true");
    SetQuestState("Defeat");
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" 2})"), "true");
    // An unknown or empty quest name gives false, while a state passed as text is a wrong type and
    // gives an error.
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_nope" 0})"), "false");
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "" 0})"), "false");
    EXPECT_EQ(Verdict(R"({SC_QuestComplete  "q_sample" "Active"})"), "error");
}

TEST_F(ProgressTermsTest, TriggerCompleteReadsTheTriggersFlag) {
    const char* text = R"({SC_TriggerComplete  "two_days"})";
    EXPECT_EQ(Verdict(text), "false");
    xHelper::eTriggers* triggers = xHelper::eTriggers::Get();
    ASSERT_NE(triggers, nullptr);
    ASSERT_GE(triggers->Item_Find("two_days"), 0);
    // Sets the flag by hand, without the trigger's own conditions having to be met, since the term
    // reads nothing but the flag.
    triggers->Trigger(triggers->Item_Find("two_days"))->On(true);
    EXPECT_EQ(Verdict(text), "true");
    EXPECT_EQ(Verdict(R"({SC_TriggerComplete  "nope"})"), "false");
}

TEST_F(ProgressTermsTest, TheMissionCheckReportsAQuestOrTriggerLeftEmpty) {
    std::vector<std::unique_ptr<xHelper::eScriptTerm>> items;
    // Makes two items of each kind: indexes 0 and 2 stay empty, 1 and 3 are filled in below. The
    // filled ones prove that the check reports only missing names.
    for (const char* name : {"Quest complete", "Trigger complete"}) {
        items.push_back(xHelper::CreateTerm(name));
        items.push_back(xHelper::CreateTerm(name));
    }
    LoadProperties(*items[1], R"({quest "q_sample"})");
    LoadProperties(*items[3], R"({trigger "two_days"})");
    // Started after the items are loaded, so that only what the validation event writes is
    // captured.
    xConsole::eCapture console;
    eEvent(xHelper::EV_VALIDATE_MISSION_ITEMS).Send();
    // The mission's own items check themselves too; these are the two items' lines.
    std::vector<string> lines;
    for (const string& line : console.Lines())
        if (line.find("complete condition error") != string::npos) lines.push_back(line);
    // Exactly one line for each empty item, in the order they were created; the filled items and
    // the mission's own must add none.
    EXPECT_EQ(lines, (std::vector<string>{"Quest complete condition error. Quest ID is NULL. Please check quest complete conditions",
                                                    "Trigger complete condition error. Trigger ID is NULL. Please check trigger complete conditions"}));
}

}  // namespace
