// The game-flow commands: the events they send and their payloads, the step back in and out of a
// multiplayer game, the level request, what a multiplayer game refuses, the session card, and the
// dump names the console may give.
#include "Game/engine_control/GameFlowCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/GameStates/DisconnectEventData.h"
#include "Game/GameStates/SessionCardEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Utility/StringEventData.h"
#include "Game/GameStates/StringPairEventData.h"
#include "Game/CameraControl/CameraEvents.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

using KingdomsTest::EventRecorder;

// Executes game-flow commands as console text and checks which events they send, in which order
// and with what payload. An event recorder listens for chosen event numbers and keeps those
// received, while its optional callback copies payload values out for later checks. Several tests
// run a command first alone and then after starting the multiplayer library, which stays started
// until the fixture's TearDown, so single-player cases have to come first. Refused commands must
// return false and send none of the events listened for.
constexpr int EV_BACK = 7100044;
constexpr int EV_ERROR_TEXT = 7100042;
constexpr int EV_CONNECTION_TEXT = 7100052;

class GameFlowCommandsTest : public ConsoleActionFixture {};

TEST_F(GameFlowCommandsTest, AWrongArgumentTypeWarnsWithItsPositionAndSendsNothing) {
    std::vector<Vec3> points;
    EventRecorder glide({Game::Camera::EV_GLIDE_TO}, [&](const eEvent& event) {
        if (const auto* data = event.DataAs<Game::Camera::GlideEventData>()) points.push_back(data->point);
    });
    EXPECT_FALSE(xConsole::ExecString("zqMoveCamera a 0 0"));
    // Positions count from one, so the string given as the first coordinate is reported as expr1.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"zqMoveCamera: type of expr1 is wrong <string> (req <float>)"});
    EXPECT_TRUE(glide.received.empty());
    // Without this the first command's warning would still be in the list compared below.
    reports->Clear();
    EXPECT_FALSE(xConsole::ExecString("zqevBack 3"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"zqevBack: type of expr is wrong <int> (req <string>)"})
        << "one argument: no position";
    // Whole numbers are accepted where a float is required: 1 and -3 arrive as 1.0 and -3.0.
    EXPECT_TRUE(xConsole::ExecString("zqMoveCamera 1 2.5 -3"));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].x, 1.0f);
    EXPECT_FLOAT_EQ(points[0].y, 2.5f);
    EXPECT_FLOAT_EQ(points[0].z, -3.0f);
}

TEST_F(GameFlowCommandsTest, BackSendsItsEventsInAndOutOfAMultiplayerGame) {
    std::vector<std::string> texts;
    bool windowTakesIt = false;
    EventRecorder events({EV_BACK, EV_ERROR_TEXT, EV_CONNECTION_TEXT}, [&](const eEvent& event) {
        if (const auto* data = event.DataAs<Game::StringEventData>()) texts.push_back(data->Text());
        // Marking the payload plays the part of a window that takes the disconnect. The command
        // sees the mark once the event has been sent, and then sends neither the step back nor the
        // error text.
        if (auto* data = event.DataAs<Game::DisconnectEventData>(); data && windowTakesIt) data->SetHandled();
    });
    // The order of the rows matters: once a row has started multiplayer the library stays on, so
    // rows without it must stand above. A non-empty text adds the error event after the step back:
    // "x" alone gives back then error, while an empty text gives back only.
    const struct {
        bool multiplayer;
        bool taken;
        const char* line;
        std::vector<int> sent;
    } cases[] = {
        {false, false, "zqevBack \"\"", {EV_BACK}},
        {false, false, "zqevBack x", {EV_BACK, EV_ERROR_TEXT}},
        {true, true, "zqevBack x", {EV_CONNECTION_TEXT}},
        {true, false, "zqevBack x", {EV_CONNECTION_TEXT, EV_BACK, EV_ERROR_TEXT}},
        {true, false, "zqevBack \"\"", {EV_CONNECTION_TEXT, EV_BACK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.multiplayer ? " in multiplayer" : ""));
        if (c.multiplayer && !Game::Multiplayer::Initialized()) StartMultiplayer();
        windowTakesIt = c.taken;
        events.received.clear();
        texts.clear();
        EXPECT_TRUE(xConsole::ExecString(c.line));
        EXPECT_EQ(events.received, c.sent);
        // The command's name holds no 'x', so finding one means the argument was "x", and each
        // text sent must then be "x"; otherwise it must be empty.
        for (const std::string& text : texts) EXPECT_EQ(text, std::string(c.line).find('x') != std::string::npos ? "x" : "");
    }
}

TEST_F(GameFlowCommandsTest, EventCommandsSendTheirEvents) {
    const struct {
        const char* line;
        int event;
    } cases[] = {
        {"quit", 16},
        {"zqevOpenMainMenu", 7000107},
        {"zqevBackToMainMenu", 7000107},
        {"zqevMultiplayer", 7000144},
        {"zqevLanGame", 7000145},
        {"zqevGameSpyGame", 7000146},
        {"zqevNewServer", 7000147},
        {"zqevStartMultiplayerGame", 7100036},
        {"zqevWaitUsers", 7100037},
        {"zqevDone", 7100082},
        {"zqCampaign", 7000111},
        {"zqSelectCampaignMission", 7000116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new recorder for each row listens to that row's event alone, so the comparison below
        // also fails if the event is sent twice.
        EventRecorder events({c.event});
        EXPECT_TRUE(xConsole::ExecString(c.line));
        EXPECT_EQ(events.received, std::vector<int>{c.event});
    }
    EXPECT_TRUE(Lines().empty()) << "none of them prints";
}

TEST_F(GameFlowCommandsTest, LoadLevelResetsTheGameModeThenRequestsTheLevelAndIsRefusedInMultiplayer) {
    std::vector<std::pair<std::string, std::string>> requests;
    EventRecorder events({GameStates::evGameModeReset.id, GameStates::EVENT_CONSOLE_LOAD_LEVEL}, [&](const eEvent& event) {
        if (const auto* data = event.DataAs<Game::StringPairEventData>()) requests.emplace_back(data->First(), data->Second());
    });
    EXPECT_TRUE(xConsole::ExecString("zqLoadLevel f l"));
    // The game mode reset has to arrive before the level request; comparing the whole list checks
    // the order as well as the numbers.
    EXPECT_EQ(events.received, (std::vector<int>{13088, 7000183}));
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{{"f", "l"}}));
    // Emptied before the second attempt, so that the check for no events speaks of the refused
    // command alone.
    events.received.clear();
    StartMultiplayer();
    EXPECT_FALSE(xConsole::ExecString("zqLoadLevel f l"));
    EXPECT_TRUE(events.received.empty());
    EXPECT_EQ(Lines().back(), "zqLoadLevel: it replaces the world on this peer alone; refused in a multiplayer game");
}

TEST_F(GameFlowCommandsTest, TheSessionCardCarriesTheValuesAndThePasswordIsWrittenNowhere) {
    TestSupport::LogCapture log;
    log.Record(0);
    log.Record(1);
    Game::Multiplayer::GameSessionCard card;
    EventRecorder events({GameStates::evSessionLobbyServer.id}, [&](const eEvent& event) {
        // The card is copied out of the payload, so its fields can be examined after the command
        // has returned.
        if (const auto* data = event.DataAs<Game::SessionCardEventData>()) card = data->Card();
    });
    EXPECT_TRUE(xConsole::ExecString("zqevSessionLobbyServer hall s3cr3tWord single_missions:sample 4"));
    ASSERT_EQ(events.received.size(), 1u);
    EXPECT_EQ(card.name, "hall");
    EXPECT_EQ(card.password, "s3cr3tWord");
    EXPECT_EQ(card.location, "single_missions:sample");
    EXPECT_EQ(card.maxPlayers, 4);
    // The command takes four arguments, none of them a competition mode, so the card keeps 0.
    EXPECT_EQ(card.competitionMode, 0);
    EXPECT_NE(card.id, Game::Multiplayer::GUID{}) << "a new identifier";
    // The password may be in the event's card but in no text output: the console, the lines of
    // both logs and the debug output are all searched for it.
    EXPECT_EQ(console->Text().find("s3cr3tWord"), std::string::npos);
    for (const auto* lines : {&log.debug.lines, &log.error.lines, &log.debugOutput})
        for (const std::string& line : *lines) EXPECT_EQ(line.find("s3cr3tWord"), std::string::npos) << line;
    // A wrong type names the position and sends nothing.
    events.received.clear();
    // The fourth argument is a word instead of a number. The warning gives its position and type
    // but does not quote the arguments.
    EXPECT_FALSE(xConsole::ExecString("zqevSessionLobbyServer hall s3cr3tWord single_missions:sample four"));
    EXPECT_TRUE(events.received.empty());
    EXPECT_EQ(Warnings().back(), "zqevSessionLobbyServer: type of expr4 is wrong <string> (req <int>)");
}

TEST_F(GameFlowCommandsTest, StateMachineDumpsTakeOnlyAPlainFileName) {
    // The checks for files below look in and beside this temporary profile folder.
    TestSupport::ScopedProfileFolder profile;
    // The names cover a step up, a subfolder, an absolute path, a drive prefix, bare dots and
    // backslashes. Both dump commands have to refuse each of them.
    for (const char* name : {"../up.html", "a/b.html", "/abs.html", "c:x.html", "..", "..\\\\x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(xConsole::ExecString(std::string("zqDumpStateManager \"") + name + "\""));
        EXPECT_FALSE(xConsole::ExecString(std::string("zqDumpStateManagerXGML \"") + name + "\""));
    }
    // A refused name must not even cause the dumps folder to be created, so the name has to be
    // judged before anything touches the disk.
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path() / "dumps"));
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path().parent_path() / "up.html"));
}

}  // namespace
}  // namespace EngineControlTest
