// The mission's kingdoms: lookups, adding and removing with their events and the diplomacy kept
// in step, the saved block, and the end of a multiplayer load making this peer's player.
#include "Game/Kingdoms/Kingdoms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/DiskName.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/SessionLeft.h"
#include "support/MessageOf.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::KingdomDescriptor;
using KingdomsTest::EventRecorder;
using TestSupport::MessageOf;

class KingdomList : public KingdomsTest::MissionFixture {
protected:
    // PrintNames writes one name on each line. Splitting at line ends and not at blanks keeps a
    // name with a space in one piece.
    std::vector<std::string> Names() {
        std::ostringstream out;
        Kingdoms().PrintNames(out);
        std::vector<std::string> names;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) names.push_back(line);
        return names;
    }
    // Reads the names in the diplomacy's own order, so that comparing them with Names also shows
    // whether the two lists agree in order.
    std::vector<std::string> DiplomacyNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Diplomacy().KingdomCount(); ++i) names.push_back(Diplomacy().KingdomAt(i).GetName().str());
        return names;
    }
};

TEST_F(KingdomList, AreFoundByNameTagWhateverTheHumanFlag) {
    AddKingdoms({"A", "B"});
    // The kingdom is looked up with the human flag set, and the lookup must still find B by its
    // tag alone.
    EXPECT_EQ(Kingdoms().FindKingdom(KingdomDescriptor(eTag("B"), true)), Kingdoms().GetKingdomAt(1));
    EXPECT_EQ(Kingdoms().FindKingdomByName("A"), Kingdoms().GetKingdomAt(0));
    EXPECT_EQ(Kingdoms().FindKingdomByName("a"), nullptr) << "names are case-sensitive";
    // With two kingdoms the valid indexes are 0 and 1, so 2 is the first one past the end and -1
    // the first one before the start.
    EXPECT_EQ(MessageOf<Game::Kingdoms::EIndexOutOfRange>([&] { Kingdoms().GetKingdomChecked(2); }), "Index 2 is out of range");
    EXPECT_EQ(MessageOf<Game::Kingdoms::EIndexOutOfRange>([&] { Kingdoms().GetKingdomChecked(-1); }), "Index -1 is out of range");
}

TEST_F(KingdomList, AddingAndRemovingKeepTheDiplomacyInStep) {
    std::vector<std::string> told;
    EventRecorder recorder({Game::Kingdoms::EV_KINGDOM_ADDED, Game::Kingdoms::EV_KINGDOM_REMOVED}, [&](const eEvent& e) {
        told.push_back(std::to_string(e.Id()) + " " + e.DataAs<Game::KingdomEventData>()->descriptor.GetName().str());
    });
    AddKingdoms({"A", "B", "C"});
    // Adding B a second time throws. The event list below holds B's adding only once, so the
    // refused call must not announce anything.
    EXPECT_EQ(MessageOf<Game::Kingdoms::EDublicateKingdom>([&] { AddKingdoms({"B"}); }),
              "Can't create kingdom B kingdom already exist!");
    // The first removal finds B and returns true; the second finds nothing, returns false and
    // sends no event.
    EXPECT_TRUE(Kingdoms().RemoveKingdom(Kingdoms().GetKingdomAt(1)->GetDescriptor()));
    EXPECT_FALSE(Kingdoms().RemoveKingdom(KingdomDescriptor(eTag("B"))));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(DiplomacyNames(), (std::vector<std::string>{"A", "C"}));
    // The number before each name is the event's id: 7000166 for an added kingdom, 7000167 for a
    // removed one.
    EXPECT_EQ(told, (std::vector<std::string>{"7000166 A", "7000166 B", "7000166 C", "7000167 B"}));
    Kingdoms().RemoveAllKingdoms();
    EXPECT_EQ(told.back(), "7000167 C");
    EXPECT_EQ(Kingdoms().Count(), 0);
}

TEST_F(KingdomList, TheEditorCannotAddASeventeenthKingdom) {
    // Sixteen is the most a mission holds, so all of these must succeed; the next one is the first
    // to be refused.
    for (int i = 0; i < 16; ++i) Kingdoms().AddKingdom(KingdomDescriptor(eTag("k" + std::to_string(i))));
    xDebug::eCapture reports;
    // Created after the sixteen were added, so anything it receives would come from the refused
    // seventeenth.
    EventRecorder recorder({Game::Kingdoms::EV_KINGDOM_ADDED});
    EXPECT_EQ(MessageOf<Game::Diplomacy::ETooManyKingdoms>([&] { AddKingdoms({"k16"}); }), "Too much kingdoms");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Too much kingdoms"}));
    // Both counts must still be 16: a refused kingdom may not stay behind in one list while the
    // other has turned it down.
    EXPECT_EQ(Kingdoms().Count(), 16);
    EXPECT_EQ(Diplomacy().KingdomCount(), 16);
    EXPECT_TRUE(recorder.received.empty());
}

// Each kingdom holds a fog map: a saved block of 17 is an error of its file, found by the check a
// save goes through before the running game is closed and by the load alike.
TEST_F(KingdomList, ASeventeenthKingdomInASavedBlockIsAnErrorOfTheFile) {
    std::string block;
    for (int i = 0; i < 17; ++i) block += "{kingdom {kingdomdescriptor {kingdomdescriptor \"k" + std::to_string(i) + "\"}}}\n";
    // Cuts the text before the last kingdom. The blank in the searched word matters: without it
    // the search would stop at the inner kingdomdescriptor, which begins with the same letters.
    const std::string sixteen = block.substr(0, block.rfind("{kingdom "));
    for (const bool check : {true, false}) {
        SCOPED_TRACE(check ? "check" : "load");
        // Both passes need an empty mission, as the load adds its kingdoms to the current one.
        OpenScene();
        const auto read = [&](const std::string& text) {
            auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/one/mission.sav");
            if (check)
                Game::Kingdoms::CheckSavedBlock(reader);
            else
                Kingdoms().Load(reader);
        };
        EXPECT_NO_THROW(read(sixteen));
        // The accepted load has filled the mission with sixteen kingdoms, so a new scene is opened
        // before the block of seventeen is read.
        OpenScene();
        try {
            read(block);
            ADD_FAILURE() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/one/mission.sav");
            EXPECT_EQ(error.Line(), 17);
            EXPECT_EQ(error.Message(), "Too much kingdoms: 17 where a mission holds at most 16 in block \"kingdom\"");
        }
        // The text is read in order, so a failed load may leave kingdoms behind, but never more
        // than the sixteen allowed.
        EXPECT_LE(Kingdoms().Count(), 16);
    }
}

TEST_F(KingdomList, AKingdomsSavedBlockRefusesKeysItDoesNotKnowAndStrayValues) {
    // A misspelled treasury or flag cost would be dropped, and stored back without it.
    struct Case {
        // The position in the expected text is line and column, both counted from 1. In the first
        // case the second line begins with a blank, so the brace of the unknown key stands at 2,2;
        // in the last the stray 7 is the 55th character.
        const char* text;
        const char* says;
    } cases[] = {
        {"{kingdom {kingdomdescriptor {kingdomdescriptor \"k1\"}}\n {kingdomtresure {gold 500.0}}}",
         "(2,2): unknown key \"kingdomtresure\" in block \"kingdom\""},
        {"{kingdom {kingdomdescriptor {kingdomdescriptor \"k1\"}} {min_duty_money 5.0 6.0}}",
         "(1,75): stray \"6.0\" after {min_duty_money} in block \"kingdom\""},
        {"{kingdom {kingdomdescriptor {kingdomdescriptor \"k1\"}} 7}", "(1,55): stray \"7\" in block \"kingdom\""},
    };
    for (const Case& c : cases) {
        // Every case names the same kingdom k1, so each one gets a new scene.
        OpenScene();
        auto reader = xIo::xSdl::eReader::FromText(c.text, "@/saves/one/mission.sav");
        try {
            Kingdoms().Load(reader);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            // The whole message is compared, and it begins with the file's name as on disk, not
            // with the path the reader was given.
            EXPECT_EQ(std::string(error.what()), xIo::xRepository::DiskName("@/saves/one/mission.sav") + c.says);
        }
    }
}

TEST_F(KingdomList, FindAKingdomByItsRelation) {
    AddKingdoms({"A", "B", "C"});
    // The relation is set with C first and asked for from A's side below, so it has to hold in
    // both directions.
    Diplomacy().SetRelation(KingdomDescriptor(eTag("C")), KingdomDescriptor(eTag("A")), Game::Diplomacy::ENEMY);
    EXPECT_EQ(Kingdoms().FindKingdomByRelation(KingdomDescriptor(eTag("A")), Game::Diplomacy::ENEMY).GetName(), eTag("C"));
    // A kingdom has the relation SAME to itself, so asking for it returns A. When no kingdom has
    // the relation, as with ALLY here, the answer is a descriptor with the zero tag.
    EXPECT_EQ(Kingdoms().FindKingdomByRelation(KingdomDescriptor(eTag("A")), Game::Diplomacy::SAME).GetName(), eTag("A"));
    EXPECT_EQ(Kingdoms().FindKingdomByRelation(KingdomDescriptor(eTag("A")), Game::Diplomacy::ALLY).GetName(), eTag::ZERO);
}

TEST_F(KingdomList, SavedKingdomsLoadBackInOrderEachAnnounced) {
    AddKingdoms({"A", "B"});
    Kingdoms().GetKingdomAt(1)->SetTreasure(0, 300.0f);
    const std::string saved = StoreBlock(Kingdoms());
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // begins with a kingdom block.
    EXPECT_EQ(saved.rfind("{kingdom\n", 0), 0u) << saved;

    // Opens an empty mission, so that both kingdoms and both events below can come only from the
    // load.
    OpenScene();
    std::vector<std::string> loaded;
    EventRecorder recorder({Game::Kingdoms::EV_KINGDOM_LOADED},
                           [&](const eEvent& e) { loaded.push_back(e.DataAs<Game::KingdomEventData>()->descriptor.GetName().str()); });
    LoadBlock(Kingdoms(), saved);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Kingdoms().GetKingdomAt(1)->Get(0), 300.0f);
    // A's treasury took the id 1 and B's the id 2. After the load the id 2 must lead to the new B,
    // so that ids saved elsewhere in the mission still find their treasury.
    EXPECT_EQ(Game::TreasureKeeper::FindById(2), Kingdoms().GetKingdomAt(1)) << "the saved ids are taken again";
    EXPECT_EQ(StoreBlock(Kingdoms()), saved);
    EXPECT_EQ(Diplomacy().KingdomCount(), 0) << "a load does not go through the diplomacy";
}

TEST_F(KingdomList, PassTheStoreLoadStoreCheck) {
    auto fresh = std::make_unique<Game::Kingdoms>();  // made first: a new extender empties the keeper registry
    Game::Kingdoms original;
    // A gets a human player and gold, B a running bonus, so the check also covers the bonus keys,
    // which are written only while a bonus lasts.
    original.AddKingdom(KingdomDescriptor(eTag("A"), true))->SetTreasure(0, 50.0f);
    original.AddKingdom(KingdomDescriptor(eTag("B")))->SetMoneyPercent(10.0f, 60.0f);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(original, *fresh,
                                               [](Game::Kingdoms& k, xIo::xSdl::eWriter& w) { k.Store(w, nullptr); },
                                               [](Game::Kingdoms& k, xIo::xSdl::eReader& r) {
                                                   // The original's kingdoms are still alive and hold
                                                   // the ids found in the text, so the registry is
                                                   // emptied before the copy loads them.
                                                   Game::TreasureKeeper::ClearRegistry();
                                                   k.Load(r);
                                               }));
}

TEST_F(KingdomList, ANewMissionStartsTheKeeperIdsAfresh) {
    AddKingdoms({"A"});
    // This keeper belongs to no kingdom and outlives the mission it was made in. A's treasury has
    // the id 1, so it gets 2.
    auto stale = std::make_unique<Game::TreasureKeeper>();
    ASSERT_EQ(stale->GetId(), 2u);
    OpenScene();
    AddKingdoms({"X", "Y"});
    // In the new mission X takes 1 and Y takes 2, so for a moment two living keepers carry the id
    // 2, but the registry entry belongs to Y.
    EXPECT_EQ(Kingdoms().GetKingdomAt(1)->RegisteredId(), 2u);
    // The old keeper goes away while its number is in use by Y. If it removed the entry by number
    // alone, Y could no longer be found.
    stale.reset();
    EXPECT_EQ(Game::TreasureKeeper::FindById(2), Kingdoms().GetKingdomAt(1)) << "only the keeper an entry names removes it";
}

TEST_F(KingdomList, AMultiplayerLoadMakesThePlayerOfThePeersKingdom) {
    AddKingdoms({"A", "B"});
    const std::string saved = StoreBlock(Kingdoms());
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    // Peer 0 is the local peer here, so B is the kingdom whose player the load has to make. It
    // must be set before the load, which makes the player at its end.
    Game::Multiplayer::Loopback::SetClientKingdom(0, "B");
    OpenScene();
    LoadBlock(Kingdoms(), saved);
    ASSERT_NE(Players().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "simulated_player_B");

    // Z is not among the saved kingdoms, so the same load must leave the mission without a current
    // player and say so in one line.
    Game::Multiplayer::Loopback::SetClientKingdom(0, "Z");
    OpenScene();
    xConsole::eCapture console;
    LoadBlock(Kingdoms(), saved);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Can't set current player for game mode. Check kingdoms properties"}));
    EXPECT_EQ(Players().GetCurrentPlayer(), nullptr);
}

// A peer whose program left its session while its load was under way (a signal as the load
// began) makes no player of the session's kingdoms, which it no longer knows, and says nothing.
TEST_F(KingdomList, AMultiplayerLoadAfterThePeerLeftItsSessionMakesNoPlayerAndSaysNothing) {
    AddKingdoms({"A", "B"});
    const std::string saved = StoreBlock(Kingdoms());
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    // Noted after Init and before the load: the program still counts as being in a multiplayer
    // game, but the load must find that this peer has left its session.
    Game::Multiplayer::NoteSessionLeft(true);
    OpenScene();
    xConsole::eCapture console;
    LoadBlock(Kingdoms(), saved);
    // An empty console is the difference from a peer whose kingdom is missing, which gets a
    // message.
    EXPECT_EQ(console.Lines(), std::vector<string>{});
    EXPECT_EQ(Players().GetCurrentPlayer(), nullptr);
    // The next game's Init plays again.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    // Starting the next game clears the note; if it stayed, the loads of that game would make no
    // player either.
    EXPECT_FALSE(Game::Multiplayer::SessionLeft());
}

TEST_F(KingdomList, BrowseListsNameTheKingdoms) {
    AddKingdoms({"A", "B"});
    xDda::eBrowseItems items;
    Game::GetKingdoms(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{"A", "B"}));
    // The same list is used for both calls, so it is emptied in between. The second one puts an
    // entry of a single blank before the names.
    items.clear();
    Game::GetKingdomsWithSpace(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (xDda::eBrowseItems{" ", "A", "B"}));
}

}  // namespace
