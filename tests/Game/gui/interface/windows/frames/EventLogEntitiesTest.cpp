// The event log on entities of the player's kingdom: a hero's death voiced by its raw id, the
// castle-attack warning held back within "attack_day" days and re-armed by Clear, entries of an
// entity that leaves dropped, the entries and advice of the kingdom's other happenings, and the
// treasury warning at the gold threshold.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/QuestManagement/SC_Quest.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Sound/RegisterSound.h"
#include "engine/core/Event.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::EventLogPanel;

// Sends the game's events by their numbers and reads the log's entries back. The definitions are
// cut down to the extenders and classes the log's rules need, and red is the player's kingdom
// while blue stands for another one.
class EventLogEntitiesTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        // The sample's castle (the raw id the log's treasury warning looks for) carries its bell
        // and opens the fog round it.
        Game::Sound::RegisterEntitySounds();
        Utility::RegisterEntityExtender<Game::FogVisor>();
        // A raw id shorter than five characters on purpose: the death test needs a hero whose
        // advice has no kind to name.
        Define("elf", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name"}})");
        Define("log_bazaar", R"({extenders {"entitynationality"} {"entityclasses" "bazaar"} {"health" {value_new {max 300.0}}}
            {"building" {building_value 20.0}}})");
        Define("log_castle", R"({extenders {"entitynationality"} {"entityclasses" "castle"} {"health" {value_new {max 600.0}}}
            {"building" {building_value 40.0}}})");
        ASSERT_TRUE(Window().OpenInGame());
        xScene::eScene::the->GameMode(true);
        Game::Ui::EventLogSettings settings;
        settings.attackDay = 2;
        Log().UseSettings(settings);
        // Showing the log also empties it, so each test counts its entries from zero.
        Log().Show();
    }
    static EventLogPanel& Log() { return Window().GetEventLogPanel(); }
    static void SendEntity(int id, xEntity::eEntity* entity) { eEvent(id, new xEntity::eEntityEventData(entity)).Send(); }
    static void NewDay(int day) { eEvent(7000178, new Game::NewDayEventData(day)).Send(); }
};

TEST_F(EventLogEntitiesTest, AFallenHerosAdviceIsTheKindAfterItsRawIdsFifthCharacter) {
    // Three deaths are sent but two entries are expected: the blue elf is not the player's.
    SendEntity(7000356, Place("hero_lord", "red"));
    SendEntity(7000356, Place("elf", "red"));
    SendEntity(7000356, Place("elf", "blue"));
    ASSERT_EQ(Log().Entries().size(), 2u);
    // "hero_" is five characters long, so "hero_lord" leaves "lord", which goes between "#Death_"
    // and "Sound_ask".
    EXPECT_EQ(Log().Entries().front().action->GetAdvice(), "#Death_lordSound_ask");
    // "elf" has nothing after a fifth character, so the kind is empty and the two fixed parts
    // meet.
    EXPECT_EQ(Log().Entries().back().action->GetAdvice(), "#Death_Sound_ask");
    // The icon, unlike the advice, takes the whole raw id after "IMG_".
    EXPECT_EQ(Log().Entries().back().action->GetIcon(), "IMG_elf");
}

TEST_F(EventLogEntitiesTest, ASecondCastleAttackWithinTheDaysIsNotLoggedUntilClear) {
    xEntity::eEntity* castle = Place("log_castle", "red");
    // Sets the day the log counts from. All three attacks fall on day 5, well within the 2 days of
    // attackDay.
    NewDay(5);
    SendEntity(7000072, castle);
    ASSERT_EQ(Log().Entries().size(), 1u);
    EXPECT_EQ(Log().Entries().front().action->GetText(), "#ui_Log_castle");
    // An entry lives for 10 here, so 1 is left after 9. The second attack must leave that rest
    // alone, which shows that the entry was neither added again nor renewed.
    Log().Tick(9.0f);
    SendEntity(7000072, castle);
    EXPECT_FLOAT_EQ(Log().Entries().front().timeLeft, 1.0f);
    // Clear forgets the day of the last warning along with the entries. Without that, the third
    // attack, still on day 5, would be held back too.
    Log().Clear();
    SendEntity(7000072, castle);
    ASSERT_EQ(Log().Entries().size(), 1u);
    // The castle warning has the fixed id 0; automatic ids lie above 2.
    EXPECT_EQ(Log().Entries().front().action->GetId(), 0);
}

TEST_F(EventLogEntitiesTest, EntriesOfAHeroThatLeavesAreDropped) {
    xEntity::eEntity* hero = Place("elf", "red");
    // This entry is the control: it belongs to another hero and has to survive when the elf's is
    // dropped.
    SendEntity(7000356, Place("hero_lord", "red"));
    SendEntity(7000356, hero);
    // The event for an entity that leaves. Entries are matched by their entity, so only the elf's
    // goes.
    SendEntity(7000346, hero);
    ASSERT_EQ(Log().Entries().size(), 1u);
    EXPECT_EQ(Log().Entries().front().action->GetAdvice(), "#Death_lordSound_ask");
}

TEST_F(EventLogEntitiesTest, BuildingsResearchAndQuestsOfThePlayerGiveTheirAdvice) {
    Game::Building* bazaar = Game::Building::FromEntity(Place("log_bazaar", "red"));
    ASSERT_NE(bazaar, nullptr);
    eEvent(7000317, new Game::BuildingEventData(bazaar)).Send();
    ASSERT_EQ(Log().Entries().size(), 1u);
    EXPECT_EQ(Log().Entries().back().action->GetAdvice(), "#MagicBazaar_Adviser_ask");

    // The event carries level 1 and the text shows 2: levels count from 0 and are shown from 1.
    eEvent(7000321, new Game::UpgradeFinishedEventData(bazaar, 1)).Send();
    ASSERT_EQ(Log().Entries().size(), 2u);
    // Refers to the string inside the entry, so it holds only while that entry stays in the log;
    // it is last used before the next event is sent.
    const std::string& upgraded = Log().Entries().back().action->GetText();
    const std::string level = " #uiLevel <font face=\"minion_med_caption_c\">2</font></block>";
    // Guards the substr below: with a shorter text the unsigned subtraction would wrap round and
    // substr would throw.
    ASSERT_GE(upgraded.size(), level.size());
    EXPECT_EQ(upgraded.substr(upgraded.size() - level.size()), level) << upgraded;
    // Searching backwards from position 0 can match at the start only, so this asks whether the
    // text begins with the prefix. What stands between prefix and level is left open.
    EXPECT_EQ(upgraded.rfind("#ui_Log_upgrade<block>", 0), 0u) << upgraded;

    eEvent(7000403, new Game::InventionEventData("parties", bazaar, red)).Send();
    ASSERT_EQ(Log().Entries().size(), 3u);
    EXPECT_EQ(Log().Entries().back().action->GetAdvice(), "#TroopsAvailable_Adviser_ask");

    // The 1 is the quest's result, a loss. It still gets an entry, only without a voice.
    eEvent(7000459, new Game::QuestFinishedData("q1", 1, Kingdom())).Send();
    ASSERT_EQ(Log().Entries().size(), 4u);
    EXPECT_EQ(Log().Entries().back().action->GetAdvice(), "") << "a lost quest has no advice";

    Game::Building* theirs = Game::Building::FromEntity(Place("log_bazaar", "blue"));
    eEvent(7000317, new Game::BuildingEventData(theirs)).Send();
    EXPECT_EQ(Log().Entries().size(), 4u) << "another kingdom's building is not the player's news";
}

TEST_F(EventLogEntitiesTest, GoldAtTheThresholdWarnsOfTheTreasuryOneMoreDoesNot) {
    ASSERT_NE(xEntity::xRaw::Definition(xEntity::xRaw::eId("castle")), nullptr) << "the sample's castle loads";
    xEntity::eEntity* castle = Place("castle", "red");
    // Works on a copy of the current settings, so attackDay and the rest stay as SetUp left them.
    Game::Ui::EventLogSettings settings = Log().Settings();
    const int threshold = settings.minCastleMoney = 250;
    Log().UseSettings(settings);
    int day = 0;
    // 250 warns and 251 does not, so the threshold itself still counts as too little.
    for (const auto& [gold, warns] : {std::pair{threshold, true}, std::pair{threshold + 1, false}}) {
        SCOPED_TRACE(gold);
        // Drops the warning of the first pass; otherwise the second would find one entry where it
        // expects none.
        Log().Clear();
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, static_cast<float>(gold));
        // The new day is what makes the log look at the gold, so the treasure has to be set before
        // it. Each pass gets a day of its own, 1 and then 2.
        NewDay(++day);
        ASSERT_EQ(Log().Entries().size(), warns ? 1u : 0u);
        if (!warns) continue;
        const Game::Ui::IEventLogAction& warning = *Log().Entries().front().action;
        EXPECT_EQ(warning.GetId(), Game::Ui::IEventLogAction::kTreasuryId);
        EXPECT_EQ(warning.GetEntity(), castle);
        EXPECT_EQ(warning.GetText(), "#ui_Log_treasure");
    }
}

}  // namespace
