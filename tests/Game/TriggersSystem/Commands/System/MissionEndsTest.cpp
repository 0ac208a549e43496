// The record of the mission's ends: the cause each end takes (the trigger that ran it, the quest
// its kingdom last finished so, the quest whose reaction ended it in the quant), its saved form
// and what a saved block may hold.
#include "Game/TriggersSystem/Commands/System/MissionEnds.h"

#include <gtest/gtest.h>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "Game/TriggersSystem/TriggersFixture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Triggers.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::TriggerSystem::MissionEnds;

// Ends come into the scene's record in two ways: from a trigger made by AddTrigger(), or from a
// command run directly with Run(). Finish() announces quests around them, and the clock decides
// which quests belong to the same quant as an end. Kingdoms A, B and C exist in each test, and A
// is the one played.
class MissionEndsTest : public TriggersTest::TriggersFixture {
protected:
    void SetUp() override {
        TriggersFixture::SetUp();
        AddABC();
        PlayKingdom("A");
        // The clock is shared by the whole program. A fixed value makes the recorded times
        // predictable; a test moves it on by 16 when it needs a later quant.
        eQuantImpl::current = 5000;
    }
    static MissionEnds& Ends() { return *MissionEnds::Get(); }
    // Stores in the form used for a saved state, the same place the tests load from.
    static std::string Stored(MissionEnds& ends) {
        return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { ends.StoreTo(w, xScene::PLACE_STATE); });
    }
    // Result 0 means the quest was won and 1 that it was lost. The kingdom must be one that was
    // added, since it is looked up by name.
    static void Finish(const char* quest, const char* kingdom, int result) {
        eEvent(Game::SC_Quest::EV_QUEST_FINISHED, new Game::QuestFinishedData(quest, result, Kingdoms().FindKingdomByName(kingdom)))
            .Send();
    }
    // A trigger of the mission that holds at once and runs `commands`.
    static xHelper::eTrigger& AddTrigger(const char* name, const std::string& commands) {
        // The trigger goes into the scene's own set, and the caller gets a reference to it. It
        // runs only when the caller gives it a turn.
        xHelper::eTrigger& trigger = *xHelper::eTriggers::Get()->Add(name);
        auto reader = xIo::xSdl::eReader::FromText("{condition} {commands " + commands + "}", "mission");
        trigger.LoadMission(reader);
        return trigger;
    }
};

TEST_F(MissionEndsTest, AnEndTakesTheTriggerRunningItElseTheQuestItsKingdomLastFinishedSo) {
    ASSERT_NE(MissionEnds::Get(), nullptr) << "every scene keeps the record";
    EXPECT_FALSE(Ends().StoresBlock()) << "nothing to keep yet";
    AddTrigger("landed", R"({"win" {type "Win mission"} {properties {kingdoms "A"}}})").Quant();
    const MissionEnds::eEnd* a = Ends().Find("A");
    const MissionEnds::eEnd* b = Ends().Find("B");
    // Checks both lookups before use. B was not named by the command but must have an end as well.
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->won);
    EXPECT_EQ(a->cause, MissionEnds::eCause::TRIGGER);
    EXPECT_EQ(a->name, "landed");
    EXPECT_EQ(a->clock, 5000u);
    EXPECT_FALSE(b->won) << "every other human kingdom loses";
    EXPECT_EQ(b->name, "landed");

    // Out of a trigger: the quest the kingdom last finished with that result, or none.
    Finish("q_old", "A", 1);
    // B loses two quests and then wins one. The loss below must take q_lost: q_first was replaced
    // by it, and q_won, though later, has the other result.
    Finish("q_first", "B", 1);
    Finish("q_lost", "B", 1);
    Finish("q_won", "B", 0);
    // Moves to 5016, so the quests finished at 5000 can only be found as the last ones remembered,
    // not as quests of the same quant.
    eQuantImpl::current += 16;
    Run(R"({Lose_mission "B C"})");
    EXPECT_EQ(Ends().Find("B")->cause, MissionEnds::eCause::QUEST);
    EXPECT_EQ(Ends().Find("B")->name, "q_lost") << "a later end replaces the kingdom's earlier one";
    // C has finished no quest yet, so its end has no cause for the moment.
    EXPECT_EQ(Ends().Find("C")->cause, MissionEnds::eCause::NONE);
    EXPECT_EQ(Ends().Ends().size(), 3u);
    // They are q_old as A's loss, q_lost as B's loss and q_won as B's win; q_first gave way to
    // q_lost.
    EXPECT_EQ(Ends().LastQuests().size(), 3u) << "one each kingdom won and lost";

    // A quest's reaction that ended the mission before the quest's end was announced, in its quant.
    Finish("q_beasts", "C", 1);
    // C's end and q_beasts both fall at 5016, and the end had no cause, so the quest fills it in
    // afterwards.
    EXPECT_EQ(Ends().Find("C")->name, "q_beasts");
    // At 5032 C's end of 5016 belongs to an earlier quant, so q_later cannot claim it.
    eQuantImpl::current += 16;
    Finish("q_later", "C", 1);
    EXPECT_EQ(Ends().Find("C")->name, "q_beasts") << "a quest of a later quant changes no earlier end";
    AddTrigger("again", R"({"lose" {type "Lose mission"} {properties {kingdoms "C"}}})").Quant();
    // The same quant and the same result as the new end, but that end already has a trigger as its
    // cause.
    Finish("q_same", "C", 1);
    EXPECT_EQ(Ends().Find("C")->name, "again") << "a trigger's end stays the trigger's";
}

TEST_F(MissionEndsTest, TheRecordIsSavedAndLoadedAsItWas) {
    AddTrigger("landed", R"({"win" {type "Win mission"} {properties {kingdoms "A"}}})").Quant();
    // Finished after A's win, and A's end keeps its trigger; the quest appears only in its own
    // line of the saved text.
    Finish("Hold the castle", "A", 0);
    Run(R"({Lose_mission "C"})");
    const std::string text = Stored(Ends());
    // Ends are written first, then quests. An end without a cause stops after its clock, as C's
    // does, and a won result is written as true.
    EXPECT_EQ(text, "{end \"A\" true 5000 \"trigger\" \"landed\"}\n{end \"B\" false 5000 \"trigger\" \"landed\"}\n"
                    "{end \"C\" false 5000}\n{quest \"A\" true \"Hold the castle\"}\n");
    // A separate record that belongs to no scene, so what it holds afterwards can only come from
    // the saved text.
    MissionEnds loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        Ends(), loaded, [](MissionEnds& e, xIo::xSdl::eWriter& w) { e.StoreTo(w, xScene::PLACE_STATE); },
        [](MissionEnds& e, xIo::xSdl::eReader& r) { e.LoadFrom(r, xScene::PLACE_STATE); }));
    ASSERT_NE(loaded.Find("A"), nullptr);
    EXPECT_EQ(loaded.Find("A")->name, "landed");
}

TEST_F(MissionEndsTest, ASavedBlockHoldsOnlyWhatTheRecordWrites) {
    // Each text breaks one rule: an unknown cause, a cause without its name, a value too many, a
    // missing or negative clock, a result that is not a bool, two ends for one kingdom, two won
    // quests for one kingdom, a quest without its name, an unknown tag, and a bare value.
    const char* wrong[] = {
        "{end \"A\" true 5000 \"rule\" \"landed\"}",
        "{end \"A\" true 5000 \"trigger\"}",
        "{end \"A\" true 5000 \"trigger\" \"landed\" 1}",
        "{end \"A\" true}",
        "{end \"A\" true -1}",
        "{end \"A\" maybe 5000}",
        "{end \"A\" true 5000} {end \"A\" false 6000}",
        "{quest \"A\" true \"q\"} {quest \"A\" true \"r\"}",
        "{quest \"A\" true}",
        "{ends}",
        "5000",
    };
    for (const char* text : wrong) {
        // Reading uses up a reader, so the check and the load each get their own over the same
        // text.
        auto check = xIo::xSdl::eReader::FromText(text, "@/saves/state.sav");
        EXPECT_THROW(MissionEnds::CheckSavedBlock(check), xIo::xSdl::EFormat) << text;
        MissionEnds ends;
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/state.sav");
        EXPECT_THROW(ends.LoadFrom(reader, xScene::PLACE_STATE), xIo::xSdl::EFormat) << text;
        // For the texts with two entries this means more than a throw: the first entry is valid by
        // itself, and it must not stay behind when the second is refused.
        EXPECT_FALSE(ends.StoresBlock()) << text << ": a refused block leaves the record as it was";
    }
    auto both = xIo::xSdl::eReader::FromText("{end \"A\" true 1 \"quest\" \"q\"} {quest \"A\" true \"q\"} {quest \"A\" false \"q\"}",
                                             "@/saves/state.sav");
    // One kingdom may have one won and one lost quest, even of the same name, and an end may name
    // a quest as its cause. The call passes by not throwing.
    MissionEnds::CheckSavedBlock(both);
}

}  // namespace
