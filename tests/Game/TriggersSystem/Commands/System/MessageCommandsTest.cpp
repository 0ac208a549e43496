// "Message box" and "Show Advisor": their script texts and labels, the message they queue, how
// long they hold the trigger's script (until the player closes exactly their message, never in a
// multiplayer game), the wait for a cut scene or a fade, the kingdom filter, and the -1 a waiting
// stack saves.
#include <gtest/gtest.h>

#include "Game/CSS/CSSManager.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/CSS/ScreenFader.h"
#include "Game/TriggersSystem/Commands/System/SC_MessageBox.h"
#include "Game/TriggersSystem/Commands/System/SC_ShowAdvosor.h"
#include "Game/TriggersSystem/TriggersFixture.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/dda/Service.h"
#include "support/SdlRoundTrip.h"
#include "engine/io/Sdl/StoreText.h"

namespace {

using namespace Game::TriggerSystem;
using Game::Ui::MessageImage;
using Game::Ui::StdMessagesQueue;

// Load() reads a mission with one trigger, Pass() gives that trigger a turn, and Marks() tells
// from k1's gold whether the script got past the message command. Queued() shows what the command
// asked the player to see, and Close() plays the player's part by sending the closing event. The
// message queue is a single shared object, so it is emptied both before and after each test.
class MessageCommandsTest : public TriggersTest::TriggersFixture {
protected:
    // Does the set-up steps itself instead of calling the base, to register the cut scene classes
    // before the scene opens. k1 is the kingdom the local player plays, which the kingdom filter
    // is measured against.
    void SetUp() override {
        ResetAll();
        Register();
        Game::RegisterCSS();
        OpenScene();
        StdMessagesQueue::ResetForTests();
        AddKingdoms({"k1", "k2"});
        PlayKingdom("k1");
    }
    // The queue outlives the fixture, so messages left in it would be seen by a later test.
    void TearDown() override {
        StdMessagesQueue::ResetForTests();
        TriggersFixture::TearDown();
    }

    // One trigger: the message command, then one gold for k1 (the mark that the script went on).
    static std::string Mission(const std::string& command) {
        // The empty condition holds at once, and the commands run in the order written. The gold
        // command "g" is therefore reached only when "c" no longer holds the script.
        return R"({trigger "talk" {condition} {commands {"c" )" + command +
               R"(} {"g" {type "Change player gold"} {properties {kingdom "k1"} {gold 1}}}}})";
    }
    // By default the box has a video and no picture, so a test that names a picture has both set.
    // An empty kingdom addresses every player.
    static std::string Box(const char* kingdom, const char* picture = "", const char* video = "intro") {
        return std::string(R"({type "Message box"} {properties {title "#t"} {message "#m"} {picture ")") + picture +
               R"("} {video ")" + video + R"("} {kingdom ")" + kingdom + R"("}})";
    }
    // pause decides whether the advisor holds the script; the picture is fixed, so the tests can
    // look for it in the queue.
    static std::string Advisor(bool pause, const char* kingdom = "") {
        return std::string(R"({type "Show Advisor"} {properties {title "#t"} {message "#m"} {picture "IMG_ADV"} {kingdom ")") +
               kingdom + R"("} {pause_script )" + (pause ? "true" : "false") + "}}";
    }
    void Load(const std::string& command) {
        auto reader = xIo::xSdl::eReader::FromText(Mission(command), "talk.mi");
        triggers.LoadFrom(reader, xScene::PLACE_MISSION);
    }
    // One turn of the trigger. A held command is asked again on each turn, so waiting is tested by
    // passing repeatedly.
    void Pass() { triggers.Trigger(0)->Quant(); }
    // The gold is kept as treasure 0. It starts at zero and grows by one for each run of the
    // script that gets past the message.
    static float Marks() { return Kingdoms().FindKingdomByName("k1")->Get(0); }
    // A reference to the live queue, not a copy. Sending the closing event does not take a message
    // out of it, so a size checked after Close() still counts the closed one.
    static const std::deque<Game::Ui::GameMessage>& Queued() { return StdMessagesQueue::Instance().Waiting(); }
    // The event carries the id of the closed message, and a waiting command compares it with its
    // own.
    static void Close(int id) { eEvent(StdMessagesQueue::EV_MESSAGE_CLOSED, new xScene::eIntEventData(id)).Send(); }

    xHelper::eTriggers triggers;
};

// The compiled text has two spaces after the command's name and writes the pause flag as 1 or 0;
// the comparison is exact, so both matter.
TEST_F(MessageCommandsTest, ScriptTextsAndLabels) {
    SC_ShowAdvosor advisor;
    advisor.Text().Title() = "t";
    advisor.Text().Message() = "m";
    advisor.Picture() = "p";
    advisor.Kingdom() = "k";
    advisor.PauseScript() = true;
    EXPECT_EQ(Compiled(advisor), R"({show_advisor  "t" "m" "p" "k" 1})");
    advisor.PauseScript() = false;
    EXPECT_EQ(Compiled(advisor), R"({show_advisor  "t" "m" "p" "k" 0})");

    // The compiled box has the kingdom before the video, while its stored page, checked below, has
    // the video before the kingdom.
    SC_MessageBox box;
    box.Text().Title() = "t";
    box.Text().Message() = "m";
    box.Picture() = "p";
    box.Kingdom() = "k";
    box.Video() = "v";
    EXPECT_EQ(Compiled(box), R"({Message_Box  "t" "m" "p" "k" "v"})");

    // The labels show the keys' texts: a key the localization lacks shows as itself once the page
    // has been loaded.
    auto reader = xIo::xSdl::eReader::FromText(R"({properties {title "#no_such"} {message "#m"} {picture "p"} {kingdom "k"}})", "talk.mi");
    // The page has no video key, so the "v" set earlier stays, and the stored text below shows it.
    xDda::xService::Load(box, reader);
    EXPECT_EQ(box.DDA_Export(), "K: k;\nT: #no_such;\nM: #m;\nP: p") << "the video is not in the label";
    EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { xDda::xService::Store(box, w); }),
              "{properties\n\t{title \"#no_such\"}\n\t{message \"#m\"}\n\t{picture \"p\"}\n\t{video \"v\"}\n\t{kingdom \"k\"}\n}\n")
        << "the page in editor order, the keys stored";
}

TEST_F(MessageCommandsTest, ABoxHoldsTheScriptUntilItsOwnMessageIsClosed) {
    Load(Box(""));
    // Several turns show two things at once: the script stays held, and the command does not queue
    // its box again on each turn.
    for (int pass = 0; pass < 3; ++pass) {
        Pass();
        EXPECT_EQ(Marks(), 0.0f) << "held at pass " << pass;
    }
    ASSERT_EQ(Queued().size(), 1u) << "queued once";
    const Game::Ui::GameMessage& message = Queued().front();
    EXPECT_EQ(message.title, "#t");
    EXPECT_EQ(message.text, "#m");
    EXPECT_EQ(message.okAction, "CloseZQMsgBox");
    // The box closes through a named action, and the bare video name "intro" from the page becomes
    // a full path under /video/window_video/.
    EXPECT_EQ(message.image.name, "/video/window_video/intro");
    EXPECT_EQ(message.image.kind, MessageImage::VIDEO);
    const int id = message.id;
    // An id no queued message has, so a command that reacted to every close would be caught here.
    Close(id + 1);
    Pass();
    EXPECT_EQ(Marks(), 0.0f) << "another message's close releases nothing";
    Close(id);
    // The event only marks the message as closed; the script moves on when the trigger gets its
    // next turn.
    EXPECT_EQ(Marks(), 0.0f);
    Pass();
    EXPECT_EQ(Marks(), 1.0f) << "the script goes on at the turn after the close";
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(MessageCommandsTest, ACutSceneOrAFadeDelaysTheBox) {
    Load(Box(""));
    // The command has to wait before queuing anything, so the queue stays empty for as long as the
    // scene plays, however many turns pass.
    Game::GetCutSceneManager()->SetState(Game::CSSManager::STATE_PLAYING);
    Pass();
    Pass();
    EXPECT_TRUE(Queued().empty()) << "not over a cut scene";
    Game::GetCutSceneManager()->SetState(Game::CSSManager::STATE_IDLE);
    Game::ScreenFader::Get()->Start(1.0f, 0.5f, -1);
    Pass();
    EXPECT_TRUE(Queued().empty()) << "not while the screen fades";
    // One frame past the end of the fade, and the next one lets the curtain drop.
    Game::ScreenFader::Get()->Advance(1.0f);
    Game::ScreenFader::Get()->Advance(0.1f);
    // Makes sure the fade is really over; otherwise an empty queue in the next check could come
    // from the fade and not from the command.
    ASSERT_FALSE(Game::ScreenFader::Get()->IsFading());
    Pass();
    EXPECT_EQ(Queued().size(), 1u);
    // The box has only just been queued, so the script is now held by the box itself instead of by
    // the screen.
    EXPECT_EQ(Marks(), 0.0f);
}

TEST_F(MessageCommandsTest, InAMultiplayerGameTheBoxNeverHoldsAndASecondRunQueuesNothing) {
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    Load(Box(""));
    // The cut scene is set to playing on purpose: it would delay the box in a single player game,
    // as the test above shows.
    Game::GetCutSceneManager()->SetState(Game::CSSManager::STATE_PLAYING);
    Pass();
    EXPECT_EQ(Queued().size(), 1u) << "no wait for the screen either";
    EXPECT_EQ(Marks(), 1.0f);
    // The trigger has finished its run, so it must be turned on again before another pass can run
    // its commands.
    ASSERT_TRUE(triggers.Turn(0, true));
    Pass();
    EXPECT_EQ(Queued().size(), 1u) << "its box is still shown";
    // The second run added its gold although it queued nothing, so the skipped box did not stop
    // the script.
    EXPECT_EQ(Marks(), 2.0f);
}

TEST_F(MessageCommandsTest, KingdomFilterAndImage) {
    // image is compared only for rows that expect a message; the k2 row leaves it empty.
    struct eCase {
        const char* kingdom;
        const char* picture;
        size_t queued;
        MessageImage image;
    };
    const eCase cases[] = {
        {"k2", "", 0u, {}},                                                    // another player's kingdom
        {"nowhere", "", 1u, {"/video/window_video/intro", MessageImage::VIDEO}},  // no such kingdom: everybody
        {"k1", "IMG_MSG", 1u, {"IMG_MSG", MessageImage::PICTURE}},              // the picture wins over the video
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.kingdom);
        // The queue and the gold are put back for each row, since both live outside the row's own
        // trigger set; without this the counts would add up from row to row.
        StdMessagesQueue::ResetForTests();
        Kingdoms().FindKingdomByName("k1")->SetTreasure(0, 0.0f);
        xHelper::eTriggers fresh;
        auto reader = xIo::xSdl::eReader::FromText(Mission(Box(c.kingdom, c.picture)), "talk.mi");
        fresh.LoadFrom(reader, xScene::PLACE_MISSION);
        fresh.Trigger(0)->Quant();
        ASSERT_EQ(Queued().size(), c.queued);
        EXPECT_EQ(Marks(), c.queued ? 0.0f : 1.0f) << "a box for another kingdom goes on at once";
        // With nothing queued there is no front element to read.
        if (!c.queued) continue;
        EXPECT_EQ(Queued().front().image.name, c.image.name);
        EXPECT_EQ(Queued().front().image.kind, c.image.kind);
    }
}

TEST_F(MessageCommandsTest, TheAdvisorHoldsOnlyWithPause) {
    Load(Advisor(false));
    Pass();
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_TRUE(Queued().front().IsAdvisor());
    EXPECT_EQ(Queued().front().image.name, "IMG_ADV");
    EXPECT_EQ(Marks(), 1.0f) << "without pause the command completes at once";
    // This command did not wait, so the close reaches nobody.
    Close(Queued().front().id);
    ASSERT_TRUE(triggers.Turn(0, true));
    Pass();
    // The two are the closed message, which is still in the queue, and the new one. In the
    // multiplayer test the first box was not closed, and there a second run added nothing.
    EXPECT_EQ(Queued().size(), 2u) << "a message closed that nobody waited for: the next run shows it again";
    StdMessagesQueue::ResetForTests();
    // The two runs above left two gold. Setting it to 1 gives the checks below a known start: 1
    // while held, 2 after the close, and 3 after the advisor for k2.
    Kingdoms().FindKingdomByName("k1")->SetTreasure(0, 1.0f);

    xHelper::eTriggers paused;
    auto reader = xIo::xSdl::eReader::FromText(Mission(Advisor(true)), "talk.mi");
    paused.LoadFrom(reader, xScene::PLACE_MISSION);
    paused.Trigger(0)->Quant();
    // The second turn must neither queue the advisor again nor let the script go on.
    paused.Trigger(0)->Quant();
    ASSERT_EQ(Queued().size(), 1u);
    const int id = Queued().back().id;
    EXPECT_EQ(Marks(), 1.0f);
    Close(id - 1);
    paused.Trigger(0)->Quant();
    EXPECT_EQ(Marks(), 1.0f) << "another message's close releases nothing";
    Close(id);
    paused.Trigger(0)->Quant();
    EXPECT_EQ(Marks(), 2.0f);

    xHelper::eTriggers other;
    auto otherReader = xIo::xSdl::eReader::FromText(Mission(Advisor(true, "k2")), "talk.mi");
    other.LoadFrom(otherReader, xScene::PLACE_MISSION);
    other.Trigger(0)->Quant();
    EXPECT_EQ(Queued().size(), 1u) << "nothing for another kingdom's player, even with pause";
    EXPECT_EQ(Marks(), 3.0f);
}

TEST_F(MessageCommandsTest, AWaitingStackSavesMinusOneAndShowsItsBoxAgainAfterALoad) {
    Load(Box(""));
    Pass();
    ASSERT_EQ(Queued().size(), 1u);
    // Saved while the box is still open, so the trigger's stack is caught in the middle of its
    // message command.
    const std::string state = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { triggers.StoreTo(w, xScene::PLACE_STATE); });
    EXPECT_NE(state.find("{data -1}"), std::string::npos) << state;

    // Stands for a new session: the saved stack comes back, but the message it was waiting for is
    // no longer in the queue.
    StdMessagesQueue::ResetForTests();
    xHelper::eTriggers restored;
    auto mission = xIo::xSdl::eReader::FromText(Mission(Box("")), "talk.mi");
    // The mission goes in first, as it defines the trigger and its commands; the saved state is
    // then laid over it.
    restored.LoadFrom(mission, xScene::PLACE_MISSION);
    auto saved = xIo::xSdl::eReader::FromText(state, "state.sav");
    restored.LoadFrom(saved, xScene::PLACE_STATE);
    restored.Trigger(0)->Quant();
    EXPECT_EQ(Queued().size(), 1u) << "the box is queued again";
    // The restored script is held again by the newly queued box and does not go on to the gold
    // command.
    EXPECT_EQ(Marks(), 0.0f);
}

// Each page is loaded into one item, stored, loaded into a second item of the same kind and stored
// again; the two stored texts have to be equal.
TEST_F(MessageCommandsTest, EveryPresentationItemsPageStoresLoadsAndStoresTheSame) {
    const struct {
        const char* item;
        const char* page;
    } cases[] = {
        {"Show Advisor", R"({title "#t"} {message "#m"} {picture "IMG"} {kingdom "k1"} {pause_script true})"},
        {"Message box", R"({title "#t"} {message "#m"} {picture ""} {video "v"} {kingdom "k2"})"},
        {"camera.linked_trajectory", R"({type "raw"} {entities "a b"} {trajectory "intro_flyover"})"},
        {"css.play", R"({css "intro"})"},
        {"game.set_speed", R"({speed 2.5})"},
        {"Play music", R"({type "fallback"} {music "a b"} {pause_min 1.0} {pause_max 2.0} {tag "t"})"},
        {"Play ambient", R"({ambient "/music/tavern.mp3"})"},
        {"gui.lock_item", R"({button "~sample_build x"} {mode "unlock"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        std::unique_ptr<xHelper::eScriptCommand> original = xHelper::CreateCommand(c.item);
        std::unique_ptr<xHelper::eScriptCommand> fresh = xHelper::CreateCommand(c.item);
        // Both items are needed below, so an unknown item name stops the test here.
        ASSERT_TRUE(original && fresh);
        auto reader = xIo::xSdl::eReader::FromText(std::string("{properties ") + c.page + "}", "mission");
        xDda::xService::Load(*original, reader);
        std::string stored;
        EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
            *original, *fresh, [](xHelper::eScriptCommand& item, xIo::xSdl::eWriter& w) { xDda::xService::Store(item, w); },
            [](xHelper::eScriptCommand& item, xIo::xSdl::eReader& r) { xDda::xService::Load(item, r); }, &stored));
        // Equal stored pages show that the text survives. Equal compiled texts show that the
        // second item also gives the script the same command.
        EXPECT_EQ(Compiled(*fresh), Compiled(*original));
    }
}

}  // namespace
