/*
 * Checks the table of named state events and the helper functions that send them. The first test
 * walks the whole table for unique ids and names and looks some up by name. The second records
 * real sends in the engine's event log, which is shared by the program and is therefore cleared
 * before and after.
 */
#include "Game/GameStates/StateEvent.h"

#include <gtest/gtest.h>

#include <set>

#include "Game/GameStates/SendStateEvents.h"
#include "Game/Utility/StringEventData.h"
#include "engine/core/EventLog.h"

namespace {

using namespace GameStates;

TEST(StateEventTest, EveryNameHasOneIdAndEveryIdOneName) {
    std::set<int> ids;
    std::set<string> names;
    for (const StateEvent& event : AllStateEvents()) {
        // The second member of insert's result is false for a duplicate, and the message then
        // names the offending event.
        EXPECT_TRUE(ids.insert(event.id).second) << event.name;
        EXPECT_TRUE(names.insert(event.name).second) << event.name;
        EXPECT_EQ(string(event.name).rfind("ev", 0), 0u);
    }
    // The exact size means that adding or removing a state event has to be matched here.
    EXPECT_EQ(AllStateEvents().size(), 35u);
    ASSERT_NE(FindStateEvent("evDone"), nullptr);
    EXPECT_EQ(FindStateEvent("evDone")->id, 7100082);
    EXPECT_EQ(FindStateEvent("evQuit")->id, 16);
    EXPECT_EQ(FindStateEvent("evGameModeReset")->id, 13088);
    // The lookup is case-sensitive, and an unknown name gives null.
    EXPECT_EQ(FindStateEvent("evdone"), nullptr);
    EXPECT_EQ(FindStateEvent("evUnknown"), nullptr);
}

TEST(StateEventTest, TheSendersSendTheirEventWithItsNameAndThePayload) {
    eEventLog::Clear();
    eEventLog::Enable(true);
    SendBackToMainMenu();
    SendMultiplayer();
    SendNewServer();
    SendSessionLobbyServer(std::make_unique<Game::StringEventData>("card"));
    SendBack();
    evStartup.Send();
    eEventLog::Enable(false);
    const auto& entries = eEventLog::Entries();
    // The loop below indexes the expected list by the log's size, so a different count must stop
    // the test here.
    ASSERT_EQ(entries.size(), 6u);
    const std::pair<int, const char*> expected[] = {{7000107, "evBackToMainMenu"}, {7000144, "evMultiplayer"},
                                                    {7000147, "evNewServer"},      {7000149, "evSessionLobbyServer"},
                                                    {7100044, "evBack"},           {7000082, "evStartup"}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i].first);
        EXPECT_EQ(entries[i].name, expected[i].second);
    }
    EXPECT_EQ(entries[0].dataClass, "class eEventData");  // no payload: an empty one
    EXPECT_EQ(entries[3].dataClass, "class Game::StringEventData");
    eEventLog::Clear();
}

}  // namespace
