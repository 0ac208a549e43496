// The players of a mission: creation and ids, the current player and the engine's player list,
// the saved forms, the spell book's upkeep, the choice of the current player by kingdom and by
// human kingdom, and the console commands.
#include "Game/PlayerManagement/PlayerManager.h"

#include <gtest/gtest.h>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Utility/StringEventData.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/scene/Players.h"
#include "engine/script/Console.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "support/SdlRoundTrip.h"
#include "txml/Document.h"

namespace {

using Game::KingdomDescriptor;
using Game::Player;
using KingdomsTest::EventRecorder;

// Descriptor shorthand: `human` defaults to false, so a test that needs a human kingdom has to
// pass true.
KingdomDescriptor K(const char* name, bool human = false) { return KingdomDescriptor(eTag(name), human); }

class PlayerManagerTest : public KingdomsTest::MissionFixture {
protected:
    // Players of "k1" and of "k9" and a kingdoms' block without "k9", loaded in one order or the
    // other from `file` (`saved`: as a save's file is read).
    void LoadPlayersAndKingdoms(bool playersFirst, const std::string& file, bool saved) {
        // Neither player carries an id, so their places follow the order of the records: "a" is 1
        // and "b" is 2. Only "b" names a kingdom that KINGDOMS_K1_K2 lacks, so a load has exactly
        // one fault to find.
        const std::string players = "{players {playerdata {name \"a\"} {fatherland {kingdomdescriptor \"k1\"}}}"
                                    " {playerdata {name \"b\"} {fatherland {kingdomdescriptor \"k9\"}}}}";
        // Exactly one of the two conditional loads runs, so the players are read once, either
        // before or after the kingdoms.
        if (playersFirst) LoadBlock(Players(), players, file, saved);
        LoadBlock(Kingdoms(), KINGDOMS_K1_K2, file, saved);
        if (!playersFirst) LoadBlock(Players(), players, file, saved);
    }
    static constexpr const char* KINGDOMS_K1_K2 = "{kingdom {name \"k1\"}} {kingdom {name \"k2\"}}";

    // Walks the ids from 1 up to Count() and writes "-" for an id without a player. This relies on
    // Count() including the gaps: players 1 "a" and 3 "c" give "a", "-", "c".
    std::vector<std::string> PlayerNames() {
        std::vector<std::string> names;
        for (int id = 1; id <= Players().Count(); ++id) names.push_back(Players().GetPlayer(id) ? Players().GetPlayer(id)->GetName() : "-");
        return names;
    }
};

TEST_F(PlayerManagerTest, PlayersAreNumberedFromOneAndADuplicateNameIsReported) {
    // Filled by the recorder's callback, which holds it by reference, so it has to be declared
    // before the recorder.
    std::vector<int> created;
    EventRecorder recorder({Game::PlayerManager::EV_PLAYER_CREATED},
                           [&](const eEvent& e) { created.push_back(e.DataAs<Game::PlayerCreatedEventData>()->id); });
    xDebug::eCapture reports;
    EXPECT_EQ(Players().CreatePlayer("Ann", K("k1")), 1);
    // A name already in use is reported but does not stop the creation: the second "Ann" gets id 2
    // and its own creation event.
    EXPECT_EQ(Players().CreatePlayer("Ann", K("k2")), 2);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Player with name Ann already exist"}));
    EXPECT_EQ(created, (std::vector<int>{1, 2}));
    // With two players of one name the lookup gives the lower id. An unknown name gives 0, which
    // can't be mistaken for a player because ids start at 1.
    EXPECT_EQ(Players().FindPlayerIndex("Ann"), 1);
    EXPECT_EQ(Players().FindPlayerIndex("Bob"), 0);
    EXPECT_EQ(Players().GetPlayer(2)->GetFatherland().GetName(), eTag("k2"));
    // The uid is a separate number from the id. It is the uid that the engine's player list is
    // given, as the next test checks.
    EXPECT_NE(Players().GetPlayer(1)->GetUid(), Players().GetPlayer(2)->GetUid());
    // Both sides of the valid range 1 to 2 give null, so callers may probe an id without checking
    // it first.
    EXPECT_EQ(Players().GetPlayer(0), nullptr);
    EXPECT_EQ(Players().GetPlayer(3), nullptr);
}

TEST_F(PlayerManagerTest, OnlyAnExistingPlayerBecomesCurrentAndTheEngineIsTold) {
    // Three players make 4 the first id past the end, and 0 the one just before the start.
    for (const char* name : {"a", "b", "c"}) Players().CreatePlayer(name, K("k1"));
    Players().SetCurrentPlayer(2);
    xScene::ePlayers* engine = xScene::ePlayers::Get();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->CurrentPlayer(), Players().GetPlayer(2)->GetUid());
    // Opened after the valid call, so the list below holds just the two refusals.
    xDebug::eCapture reports;
    Players().SetCurrentPlayer(4);
    Players().SetCurrentPlayer(0);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Player with id 4 not exist", "Player with id 0 not exist"}));
    // A refused id leaves the earlier choice standing. It is neither cleared nor replaced.
    EXPECT_EQ(Players().GetCurrentPlayerId(), 2);
    // One accepted call and two refused ones make 3, so a listener may hear the same number
    // several times in a row.
    EXPECT_EQ(engine->Changes(), 3) << "the current player's number goes again after every call";
}

TEST_F(PlayerManagerTest, SavedPlayersComeBackInOrderWithTheirIds) {
    const std::string spells = "<Magic><spells><Spell><s_name>fireball</s_name><s_icon>fb</s_icon><s_invention>lore</s_invention></Spell></spells></Magic>";
    StdLib::MemoryStreamIn stream(static_cast<int>(spells.size()), spells.data());
    TXML::Document table;
    table.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
    // The spell table is filled before "fireball" is added to a player and before the saved spell
    // book is read back.
    Game::Magic::LoadSpellsFrom(table.GetRoot(), "spells.xml");
    Players().CreatePlayer("Alice", K("k1", true));
    Players().CreatePlayer("Bob", K("k2"));
    // Only Bob gets a spell, so the saved text shows both forms of the spell book, the empty one
    // and the filled one.
    Players().GetPlayer(2)->AddSpell("fireball");
    Players().SetCurrentPlayer(2);
    const std::string saved = StoreBlock(Players());
    // Without gaps the players are written as `playerdata`, with no ids. Their order alone carries
    // the numbering, and `currentplayer 2` depends on it: Alice is 1, Bob is 2. The comparison is
    // exact, tabs and line breaks included.
    EXPECT_EQ(saved,
              "{players\n\t{playerdata\n\t\t{name \"Alice\"}\n\t\t{fatherland\n\t\t\t{kingdomdescriptor \"k1\"}\n"
              "\t\t\t{humanplayer true}\n\t\t}\n\t\t{spellbook}\n\t}\n\t{playerdata\n\t\t{name \"Bob\"}\n\t\t{fatherland\n"
              "\t\t\t{kingdomdescriptor \"k2\"}\n\t\t\t{humanplayer false}\n\t\t}\n\t\t{spellbook\n\t\t\t{spell \"fireball\"}\n\t\t}\n\t}\n}\n"
              "{currentplayer 2}\n");
    Game::PlayerManager loaded;
    // The round trip goes through the same Store and Load as a real block and fills `loaded`,
    // which the checks below read.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Players(), loaded,
                                               [](Game::PlayerManager& p, xIo::xSdl::eWriter& w) { p.Store(w, nullptr); },
                                               [](Game::PlayerManager& p, xIo::xSdl::eReader& r) { p.Load(r); }));
    EXPECT_EQ(loaded.GetCurrentPlayer()->GetName(), "Bob");
    EXPECT_TRUE(loaded.GetCurrentPlayer()->GetSpellBook().HasSpell(eTag("fireball")));
    // The spell table is set through free functions and not through the fixture's managers, so the
    // test clears it itself.
    Game::Magic::ResetSpells();
}

TEST_F(PlayerManagerTest, PlayersSavedWithIdsKeepTheirPlaces) {
    xDebug::eCapture reports;
    // The records are out of order on purpose: the written id decides the place, not the position
    // in the block. The record with id 0 is dropped and `playerid 7` makes no player. If either
    // had taken a place, the names below would differ.
    LoadBlock(Players(), "{players {player 3 {name \"c\"}} {player 1 {name \"a\"}} {player 0 {name \"x\"}} {playerid 7}}"
                         "{currentplayer 3}");
    EXPECT_EQ(PlayerNames(), (std::vector<std::string>{"a", "-", "c"}));
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "c");
    // Passing over id 0 and the `playerid` key is silent, unlike a current player that does not
    // exist.
    EXPECT_TRUE(reports.Reports().empty());
    // Saved again with the ids, so the gap and the current player stay.
    Game::PlayerManager again;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Players(), again,
                                               [](Game::PlayerManager& p, xIo::xSdl::eWriter& w) { p.Store(w, nullptr); },
                                               [](Game::PlayerManager& p, xIo::xSdl::eReader& r) { p.Load(r); }));
    EXPECT_EQ(again.GetCurrentPlayer()->GetName(), "c");
    // The empty place 2 has to survive the second save. If the players closed up, "c" would become
    // 2 and the saved current player 3 would point at nobody.
    EXPECT_EQ(again.GetPlayer(2), nullptr);
}

TEST_F(PlayerManagerTest, BadSavedIdsAreReportedOrRefused) {
    xDebug::eCapture reports;
    LoadBlock(Players(), "{players {playerdata {name \"a\"}}} {currentplayer 5}");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't load current player. Player with id 5 not exist"}));
    // A current id other than 0 is therefore no proof that the player exists. Code that needs the
    // player has to test GetCurrentPlayer() for null.
    EXPECT_EQ(Players().GetCurrentPlayerId(), 5) << "kept all the same";
    EXPECT_EQ(Players().GetCurrentPlayer(), nullptr);
    Game::PlayerManager huge;
    // An id this large ends the load with an exception, whereas the unmatched current player above
    // is only reported.
    EXPECT_THROW(LoadBlock(huge, "{players {player 70000 {name \"x\"}}}", "@/saves/a/mission.sav"), xIo::xSdl::EFormat);
}

TEST_F(PlayerManagerTest, APlayerOfAKingdomTheSaveDoesNotHoldOrAKeyItDoesNotKnowIsRefused) {
    // Read in either order, the second block finds the fault.
    for (bool playersFirst : {true, false}) {
        SCOPED_TRACE(playersFirst);
        // Each order starts from a new scene, so the players and kingdoms of the first pass can't
        // satisfy or upset the check in the second.
        OpenScene();
        try {
            LoadPlayersAndKingdoms(playersFirst, "@/saves/a/mission.sav", true);
            // Reached only when the load returns normally. The try block is used instead of
            // EXPECT_THROW because the exception's resource and message are examined too.
            ADD_FAILURE() << "not refused";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/a/mission.sav");
            // The save's check of the kingdoms it names, or the players' own.
            EXPECT_NE(error.Message().find("\"k9\""), std::string::npos) << error.what();
        }
    }
    OpenScene();
    LoadBlock(Kingdoms(), KINGDOMS_K1_K2);
    Game::PlayerManager sound;
    // "b" has no fatherland at all, which is accepted. Only a fatherland that names a kingdom not
    // held is a fault.
    LoadBlock(sound, "{players {playerdata {name \"a\"} {fatherland {kingdomdescriptor \"k2\"}}} {playerdata {name \"b\"}}}");
    EXPECT_EQ(sound.Count(), 2) << "a player of a held kingdom, and one of none";

    // Three faults at three depths: an unknown key inside a player, a name with two values, and an
    // unknown record among the players. The last shows that `players` does not skip whatever it
    // fails to recognise, although `playerid` passes.
    for (const char* text : {"{players {playerdata {name \"a\"} {fatherlnd {kingdomdescriptor \"k1\"}}}}",
                             "{players {playerdata {name \"a\" \"b\"}}}", "{players {playrdata {name \"a\"}}}"}) {
        Game::PlayerManager refused;
        EXPECT_THROW(LoadBlock(refused, text), xIo::xSdl::EFormat) << text;
    }
}

// A mission the editor wrote after renaming a kingdom (a removal and an addition the players do not
// hear) still loads, in either order: the player stays, without a fatherland, for the editor to
// point at a kingdom again, and a warning names the mission.
TEST_F(PlayerManagerTest, AMissionsPlayerOfAKingdomItDoesNotHoldLoadsWithoutAFatherland) {
    for (bool playersFirst : {true, false}) {
        SCOPED_TRACE(playersFirst);
        OpenScene();
        // A new capture for each order, so the single warning expected below is counted per load
        // and not over both.
        xDebug::eCapture reports;
        LoadPlayersAndKingdoms(playersFirst, "/map/renamed/renamed.mi", false);
        // Has to stop the test on failure, since player 2 is dereferenced below.
        ASSERT_EQ(Players().Count(), 2);
        EXPECT_EQ(Players().GetPlayer(1)->GetFatherland().GetName(), eTag("k1"));
        // The unknown name is dropped from the player and not kept beside the warning, so "k9"
        // lives on only in the warning's text.
        EXPECT_TRUE(Players().GetPlayer(2)->GetFatherland().GetName().empty());
        ASSERT_EQ(reports.Warnings().size(), 1u);
        // Only the end of the path is compared, so whatever precedes the mission's own path does
        // not matter.
        EXPECT_TRUE(reports.Warnings()[0].file.ends_with("/map/renamed/renamed.mi")) << reports.Warnings()[0].file;
        EXPECT_EQ(reports.Warnings()[0].text,
                  "the fatherland \"k9\" of player \"b\" is no kingdom of the game: the player is kept without a fatherland");
        EXPECT_TRUE(reports.Errors().empty());
        // Pointed at a kingdom of the mission again, it is saved and read back as any player.
        Players().GetPlayer(2)->SetFatherland(Game::KingdomDescriptor(eTag("k2")));
        Game::PlayerManager again;
        EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Players(), again,
                                                   [](Game::PlayerManager& p, xIo::xSdl::eWriter& w) { p.Store(w, nullptr); },
                                                   [](Game::PlayerManager& p, xIo::xSdl::eReader& r) { p.Load(r); }));
    }
}

TEST_F(PlayerManagerTest, AMultiplayerGameIgnoresTheSavedCurrentPlayer) {
    // Multiplayer is switched on before the block is read. The saved number 1 does name an
    // existing player, so the 0 below comes from the mode and not from a missing player.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    LoadBlock(Players(), "{players {playerdata {name \"a\"}}} {currentplayer 1}");
    EXPECT_EQ(Players().GetCurrentPlayerId(), 0);
}

TEST_F(PlayerManagerTest, WithoutACurrentPlayerInventionsAndBuildingsChangeNothing) {
    EventRecorder recorder({Game::PlayerManager::EV_SPELLBOOK_CHANGED});
    xConsole::eCapture console;
    // No player has been created, so whatever handles the invention finds no current player. It
    // has to return without touching a spell book or printing.
    eEvent(Game::InventionEventData::EV_INVENTED, new Game::InventionEventData("magic_school", nullptr, K("k1"))).Send();
    Game::Building building;
    eEvent(7000313, new Game::BuildingEventData(&building)).Send();
    EXPECT_TRUE(recorder.received.empty());
    EXPECT_TRUE(console.Pieces().empty());
}

TEST_F(PlayerManagerTest, APlayerAnnouncesANewFatherlandAndANewSpell) {
    // Created before the recorder exists, so the player's first fatherland is not among the
    // recorded changes.
    Players().CreatePlayer("a", K("k1"));
    Player& player = *Players().GetPlayer(1);
    std::vector<std::string> told;
    EventRecorder recorder({Player::EV_FATHERLAND_CHANGED, Player::EV_SPELL_ADDED}, [&](const eEvent& e) {
        // One callback serves both events. The type of the event's data tells them apart, since
        // DataAs gives null for the other type.
        if (const auto* change = e.DataAs<Game::PlayerFatherlandEventData>())
            told.push_back(change->oldFatherland.GetName().str() + ">" + change->newFatherland.GetName().str());
        if (const auto* spell = e.DataAs<Game::StringEventData>()) told.push_back(spell->Text());
    });
    // Same kingdom name, only the human flag differs, and no event goes out: the first entry in
    // `told` is already "k1>k2". A listener can't count on hearing of a change in the flag alone.
    player.SetFatherland(K("k1", true));
    player.SetFatherland(K("k2"));
    player.AddSpell("heal");
    EXPECT_EQ(told, (std::vector<std::string>{"k1>k2", "heal"}));
    // The caster's kingdom follows the fatherland just set.
    EXPECT_EQ(player.GetCasterKingdom().GetName(), eTag("k2"));
}

TEST_F(PlayerManagerTest, AMissionWithoutPlayersGetsOneForItsFirstHumanKingdom) {
    AddKingdoms({"k1"});
    // "k1" comes first but is not human, and "k3" is human but comes later, so only "k2" is the
    // first human kingdom.
    Kingdoms().AddKingdom(K("k2", true));
    Kingdoms().AddKingdom(K("k3", true));
    ASSERT_TRUE(Game::EnsureCurrentPlayer());
    ASSERT_NE(Players().GetCurrentPlayer(), nullptr);
    // The name is a fixed prefix followed by the kingdom's name, here "simulated_player_" and
    // "k2".
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "simulated_player_k2");
    EXPECT_TRUE(Players().GetCurrentPlayer()->GetFatherland().IsHumanPlayer());
    EXPECT_EQ(Players().GetCurrentKingdom(), Kingdoms().FindKingdomByName("k2"));
    // The second call finds the player made by the first and adds none. The count of 1 below also
    // covers the "k3" call.
    EXPECT_TRUE(Game::EnsureCurrentPlayer());
    EXPECT_TRUE(SetCurrentPlayer("k3")) << "a current player exists";
    EXPECT_EQ(Players().Count(), 1);

    OpenScene();
    AddKingdoms({"k1"});
    EXPECT_FALSE(Game::EnsureCurrentPlayer()) << "no human kingdom";
    // A kingdom the mission lacks is refused before a player is made, so the count stays 0.
    EXPECT_FALSE(SetCurrentPlayer("k9"));
    EXPECT_EQ(Players().Count(), 0);
    // A kingdom named outright need not be human: "k1" is accepted here although
    // EnsureCurrentPlayer passed it over.
    EXPECT_TRUE(SetCurrentPlayer("k1"));
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "simulated_player_k1");
}

TEST_F(PlayerManagerTest, WithoutACurrentPlayerItsKingdomIsTheEmptyOneWithAWarning) {
    xDebug::eCapture reports;
    const KingdomDescriptor& first = Game::GetCurrentPlayerKingdom();
    const KingdomDescriptor& second = Game::GetCurrentPlayerKingdom();
    // Both calls return a reference to one shared empty descriptor, so the address says nothing
    // about which player was asked for.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.GetName(), eTag::ZERO);
    EXPECT_FALSE(first.IsHumanPlayer());
    // Each call warns anew, so code that asks repeatedly without a current player repeats the
    // warning.
    ASSERT_EQ(reports.Warnings().size(), 2u);
    EXPECT_EQ(reports.Warnings()[0].text, "Cannot find current player");
    EXPECT_EQ(reports.Warnings()[0].level, 1);
    // The manager's own getter answers with null, where the free function gives the empty
    // descriptor.
    EXPECT_EQ(Players().GetCurrentKingdom(), nullptr);
}

TEST_F(PlayerManagerTest, ConsoleCommandsCreateChooseAndPrintThePlayer) {
    AddKingdoms({"k1", "k2"});
    xConsole::eCapture console;
    // Having no current player is a normal answer for this command, which still counts as a
    // success.
    EXPECT_TRUE(xConsole::ExecString("zqGetCurrentPlayer"));
    EXPECT_TRUE(xConsole::ExecString("zqCreatePlayer Bob k2"));
    EXPECT_TRUE(xConsole::ExecString("zqSetCurrentPlayer Bob"));
    EXPECT_TRUE(xConsole::ExecString("zqGetCurrentPlayer"));
    EXPECT_FALSE(xConsole::ExecString("zqCreatePlayer Eve k9"));
    EXPECT_FALSE(xConsole::ExecString("zqSetCurrentPlayer Nobody"));
    // The last line names id 0 because the unknown name "Nobody" is looked up first and the
    // lookup's 0 is passed on. The expected text includes the report's origin and severity, not
    // just its message.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Current player is NULL", "Current player : Bob", "Kingdom k9 not exist",
                                                    "PlayerManagement/PlayerManager(84): error: Player with id 0 not exist"}));
    // A false result from the create command does not mean that nothing changed: the unknown
    // kingdom is reported, yet Eve takes id 2.
    EXPECT_EQ(Players().FindPlayerIndex("Eve"), 2) << "made all the same";
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "Bob");
}

}  // namespace
