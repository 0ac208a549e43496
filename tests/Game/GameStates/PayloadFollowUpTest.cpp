// The payloads whose release sends the next event: BackEventData (evBack -> 7100042) and
// DisconnectEventData (7100052 -> evBack -> 7100042), each after the delivery of its own event.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/DisconnectEventData.h"
#include "Game/GameStates/SendStateEvents.h"
#include "Game/GameStates/StateEvent.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/EventLog.h"
#include "engine/core/Eventable.h"

namespace {

// Hands each delivered event to a replaceable function, so every test decides what a delivery
// does. An empty function is skipped, which makes it harmless to subscribe before the function is
// set.
struct Receiver : eEventable {
    std::function<void(const eEvent&)> on;
    void HandleEvent(const eEvent& event) override {
        if (on) on(event);
    }
};

// Records, in one journal, each delivery with its payload's text.
class PayloadFollowUpTest : public ::testing::Test {
protected:
    // Subscribes to all three links of the chain before a test sends anything, so an unexpected
    // follow-up shows up as an extra journal line.
    PayloadFollowUpTest() {
        for (int id : {GameStates::EVENT_CONNECTION_TEXT, GameStates::evBack.id, GameStates::EVENT_ERROR_TEXT}) {
            receiver.SetHandler(id, true);
        }
        // A line reads "id name:text". An event built from a bare id has an empty name, which
        // gives "7100052 :Host left", and "-" stands for a payload that is missing or carries no
        // text.
        receiver.on = [this](const eEvent& event) {
            const auto* text = event.DataAs<Game::StringEventData>();
            journal.push_back(std::to_string(event.Id()) + " " + event.Name() + ":" + (text ? text->Text() : "-"));
            // Marking happens during the delivery, because the payload decides at its release,
            // right afterwards, whether to step back.
            if (markHandled)
                if (auto* disconnect = event.DataAs<Game::DisconnectEventData>()) disconnect->SetHandled();
        };
    }

    Receiver receiver;
    std::vector<string> journal;
    bool markHandled = false;
};

TEST_F(PayloadFollowUpTest, AnUnhandledDisconnectStepsBackAndReportsTheText) {
    eEvent(GameStates::EVENT_CONNECTION_TEXT, new Game::DisconnectEventData("Host left")).Send();
    EXPECT_EQ(journal, (std::vector<string>{"7100052 :Host left", "7100044 evBack:Host left", "7100042 :Host left"}));
}

TEST_F(PayloadFollowUpTest, AHandledDisconnectSendsNothingMore) {
    markHandled = true;
    eEvent(GameStates::EVENT_CONNECTION_TEXT, new Game::DisconnectEventData("Host left")).Send();
    EXPECT_EQ(journal, (std::vector<string>{"7100052 :Host left"}));
}

TEST_F(PayloadFollowUpTest, BackWithAReasonIsFollowedByTheErrorReportAndWithoutOneByNothing) {
    // The three sends differ only in their payload: a reason, an empty reason and none at all.
    // Only the first brings a 7100042; the other two leave "evBack:" and "evBack:-" as their
    // single lines.
    GameStates::SendBack(std::make_unique<Game::BackEventData>("Wrong version"));
    GameStates::SendBack(std::make_unique<Game::BackEventData>(""));
    GameStates::SendBack();
    EXPECT_EQ(journal, (std::vector<string>{"7100044 evBack:Wrong version", "7100042 :Wrong version",
                                            "7100044 evBack:", "7100044 evBack:-"}));
}

TEST_F(PayloadFollowUpTest, TheFollowUpComesAfterEveryReceiverOfTheFirstEvent) {
    Receiver later;  // subscribed after the journal's receiver
    later.SetHandler(GameStates::evBack.id, true);
    later.on = [this](const eEvent&) { journal.push_back("later"); };
    eEventLog::Clear();
    eEventLog::Enable(true);
    GameStates::SendBack(std::make_unique<Game::BackEventData>("x"));
    eEventLog::Enable(false);
    EXPECT_EQ(journal, (std::vector<string>{"7100044 evBack:x", "later", "7100042 :x"}));
    // The log holds the two sends in order, however many receivers each one had. Its second entry
    // shows that the follow-up carries a plain text payload, not another BackEventData, so the
    // chain ends there.
    EXPECT_EQ(eEventLog::Ids(), (std::vector<int>{7100044, 7100042}));
    EXPECT_EQ(eEventLog::Entries()[1].dataClass, "class Game::StringEventData");
    eEventLog::Clear();
}

TEST_F(PayloadFollowUpTest, AFailingFollowUpIsReportedInsteadOfEndingTheProcess) {
    Receiver failing;
    failing.SetHandler(GameStates::EVENT_ERROR_TEXT, true);
    // This receiver subscribes after the journal's, so the journal still gets its 7100042 line
    // before the exception is thrown.
    failing.on = [](const eEvent&) { throw std::runtime_error("no error box"); };
    xDebug::eCapture reports;
    GameStates::SendBack(std::make_unique<Game::BackEventData>("Lost"));
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, "Event 7100042 sent on release of its cause failed: no error box");
    EXPECT_EQ(journal, (std::vector<string>{"7100044 evBack:Lost", "7100042 :Lost"}));
}

}  // namespace
