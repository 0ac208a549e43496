/*
 * Checks how events reach their receivers: in order of subscription, with changes made by handlers
 * while a send is under way, and with sends nested inside handlers. Receivers append to a shared
 * list, so the order across all of them can be compared. Other tests cover the payload's lifetime
 * and how handlers write into it, the event log, and separate peers that hear only their own
 * receivers. The subscriptions are global, so several tests end by counting what is left for the
 * id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventLog.h"
#include "engine/core/EventRouting.h"
#include "engine/core/Eventable.h"
#include "engine/core/PeerLocal.h"

namespace {
// The id the delivery tests share; the next number up serves as a second id.
constexpr int kId = 7000001;

// Records its calls; runs its action once, on its first call.
class Recorder : public eEventable {
public:
    // The list is held by reference and must outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& calls) : m_name(std::move(name)), m_calls(calls) {}
    void HandleEvent(const eEvent&) override {
        m_calls.push_back(m_name);
        if (action) {
            // Moved into a local and cleared before it runs. The action may send the same event
            // again, which must not run it twice, or destroy this recorder, which would otherwise
            // destroy the function while it is running. Nothing after the call may touch a member.
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
    std::function<void()> action;

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

// Receivers "A", "B", "C" subscribed to kId in that order; "D" exists but is not subscribed.
struct Receivers {
    // Declared before the recorders, which take a reference to it as they are made.
    std::vector<std::string> calls;
    std::unique_ptr<Recorder> a = std::make_unique<Recorder>("A", calls);
    std::unique_ptr<Recorder> b = std::make_unique<Recorder>("B", calls);
    std::unique_ptr<Recorder> c = std::make_unique<Recorder>("C", calls);
    std::unique_ptr<Recorder> d = std::make_unique<Recorder>("D", calls);
    Receivers() {
        a->SetHandler(kId, true);
        b->SetHandler(kId, true);
        c->SetHandler(kId, true);
    }
    // Returns a copy of this send's calls alone, as the list is emptied first.
    std::vector<std::string> Send() {
        calls.clear();
        eEvent(kId).Send();
        return calls;
    }
};

using Calls = std::vector<std::string>;

// One change made by a handler, with the calls expected during the send in which it happens and
// during the next one.
struct DeliveryCase {
    const char* what;
    std::function<void(Receivers&)> arrange;  // sets the action of one receiver
    Calls firstSend;
    Calls secondSend;
};
}  // namespace

TEST(EventDelivery, SubscriptionChangesDuringASend) {
    // A receiver that leaves before its turn is skipped in the send under way, and one that joins
    // waits for the next. In the nested case A and B are called, B's send calls A, B and C, then
    // the outer send goes on to C: A B A B C C.
    const std::vector<DeliveryCase> cases = {
        {"nothing changes", [](Receivers&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        {"B unsubscribes itself", [](Receivers& r) { r.b->action = [&r] { r.b->SetHandler(kId, false); }; },
         {"A", "B", "C"}, {"A", "C"}},
        {"A unsubscribes C, which is not called afterwards",
         [](Receivers& r) { r.a->action = [&r] { r.c->SetHandler(kId, false); }; }, {"A", "B"}, {"A", "B"}},
        {"A destroys C, which is not called afterwards", [](Receivers& r) { r.a->action = [&r] { r.c.reset(); }; },
         {"A", "B"}, {"A", "B"}},
        {"B unsubscribes A, already called", [](Receivers& r) { r.b->action = [&r] { r.a->SetHandler(kId, false); }; },
         {"A", "B", "C"}, {"B", "C"}},
        {"B subscribes D, which waits for the next send",
         [](Receivers& r) { r.b->action = [&r] { r.d->SetHandler(kId, true); }; }, {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"A subscribes itself again: once is enough", [](Receivers& r) { r.a->action = [&r] { r.a->SetHandler(kId, true); }; },
         {"A", "B", "C"}, {"A", "B", "C"}},
        {"A drops and retakes B: B is skipped now and comes last",
         [](Receivers& r) {
             // Taking B back gives it a new place at the end, and as a newcomer it misses the
             // current send.
             r.a->action = [&r] {
                 r.b->SetHandler(kId, false);
                 r.b->SetHandler(kId, true);
             };
         },
         {"A", "C"}, {"A", "C", "B"}},
        {"A unsubscribes an id it does not have", [](Receivers& r) { r.a->action = [&r] { r.a->SetHandler(kId + 1, false); }; },
         {"A", "B", "C"}, {"A", "B", "C"}},
        {"B sends the same event inside its handler", [](Receivers& r) { r.b->action = [] { eEvent(kId).Send(); }; },
         {"A", "B", "A", "B", "C", "C"}, {"A", "B", "C"}},
        {"B destroys itself and A inside a nested send",
         [](Receivers& r) {
             // B's handler is still running when C, called by the nested send, destroys both A and
             // B. The outer send must then go on to C without touching either of them, and the
             // next send finds C alone.
             r.b->action = [&r] {
                 r.c->action = [&r] {
                     r.a.reset();
                     r.b.reset();
                 };
                 eEvent(kId).Send();
             };
         },
         {"A", "B", "A", "B", "C", "C"}, {"C"}},
    };
    for (const DeliveryCase& test : cases) {
        SCOPED_TRACE(test.what);
        // New receivers for each case, as the actions leave them unsubscribed or destroyed.
        Receivers receivers;
        test.arrange(receivers);
        EXPECT_EQ(test.firstSend, receivers.Send());
        EXPECT_EQ(test.secondSend, receivers.Send());
    }
    // Each case's receivers have been destroyed by now, and a destroyed receiver takes its
    // subscription with it.
    EXPECT_EQ(0, xEventRouting::Count(kId));
}

namespace {
struct Trace {
    std::vector<std::string> lines;
};

class FollowUpData : public eEventData {
public:
    explicit FollowUpData(Trace& trace) : m_trace(trace) {}
    // Sends from its destructor, so the place of the follow-up in the trace shows exactly when the
    // payload is destroyed.
    ~FollowUpData() override {
        m_trace.lines.push_back("payload destroyed");
        eEvent(kId + 1).Send();
    }
    const char* ClassName() const override { return "class FollowUpData"; }

private:
    // Used from the destructor, so the trace has to outlive the event that owns this payload.
    Trace& m_trace;
};

class TraceReceiver : public eEventable {
public:
    TraceReceiver(Trace& trace, int id) : m_trace(trace) { SetHandler(id, true); }
    void HandleEvent(const eEvent& event) override { m_trace.lines.push_back("handled " + std::to_string(event.Id())); }

private:
    Trace& m_trace;
};

struct SizeData : public eEventData {
    int width = 800;
};

class Raiser : public eEventable {
public:
    void HandleEvent(const eEvent& event) override {
        // DataAs answers null for a payload of another class, so such an event is left alone.
        if (auto* size = event.DataAs<SizeData>()) size->width = 1000;
    }
};
}  // namespace

TEST(EventDelivery, PayloadDestructorSendsItsFollowUpAfterTheDelivery) {
    Trace trace;
    TraceReceiver first(trace, kId);
    TraceReceiver second(trace, kId + 1);
    {
        // The event owns its payload and keeps it after the send, so "send returned" comes before
        // the payload goes at the end of the scope.
        eEvent event(kId, new FollowUpData(trace));
        event.Send();
        trace.lines.push_back("send returned");
    }
    const std::vector<std::string> expected = {"handled 7000001", "send returned", "payload destroyed",
                                               "handled 7000002"};
    EXPECT_EQ(expected, trace.lines);

    trace.lines.clear();
    // The temporary event dies at the end of the statement, so here the payload and its follow-up
    // come straight after the delivery.
    eEvent(kId, new FollowUpData(trace)).Send();  // the usual one-line form
    const std::vector<std::string> oneLine = {"handled 7000001", "payload destroyed", "handled 7000002"};
    EXPECT_EQ(oneLine, trace.lines);
}

TEST(EventDelivery, HandlersWriteIntoThePayload) {
    Raiser raiser;
    raiser.SetHandler(11024, true);
    eEvent event(11024, new SizeData);
    event.Send();
    // The width began as 800; the sender reads the handler's change back from the payload it still
    // holds.
    EXPECT_EQ(1000, event.DataAs<SizeData>()->width);
}

TEST(EventDelivery, SendToOneReceiverReachesOnlyIt) {
    std::vector<std::string> calls;
    Recorder subscribed("subscribed", calls);
    Recorder target("target", calls);
    subscribed.SetHandler(kId, true);
    // Sent to one receiver, the event needs no subscription and passes by the one that has it.
    eEvent(kId).Send(&target);
    // A null receiver means nobody; it does not turn into a send to all subscribers.
    eEvent(kId).Send(nullptr);
    EXPECT_EQ(std::vector<std::string>{"target"}, calls);
}

TEST(EventDelivery, EventWithoutPayloadCarriesAnEmptyOne) {
    eEvent event(16, nullptr, "evQuit");
    // A handler can read Data without a null check even when no payload was given; asking for a
    // particular class still answers null.
    ASSERT_NE(nullptr, event.Data());
    EXPECT_STREQ("class eEventData", event.Data()->ClassName());
    EXPECT_EQ("evQuit", event.Name());
    EXPECT_EQ(nullptr, event.DataAs<SizeData>());
}

// The log is shared by the whole program, so it is cleared before and after. Events 1 and 2 are
// sent while it is off and leave no entry.
TEST(EventLog, RecordsIdNameAndPayloadClassWhileOn) {
    eEventLog::Clear();
    eEvent(1).Send();
    EXPECT_TRUE(eEventLog::Entries().empty());

    eEventLog::Enable(true);
    eEvent(13041).Send();
    eEvent(7100082, new SizeData, "evDone").Send();
    eEventLog::Enable(false);
    eEvent(2).Send();

    ASSERT_EQ(2u, eEventLog::Entries().size());
    EXPECT_EQ((std::vector<int>{13041, 7100082}), eEventLog::Ids());
    EXPECT_EQ("evDone", eEventLog::Entries()[1].name);
    EXPECT_EQ("class eEventData", eEventLog::Entries()[0].dataClass);
    eEventLog::Clear();
}

TEST(EventDelivery, ManyLeavingBetweenSendsKeepsTheOthersInSubscriptionOrder) {
    // Receivers that leave are found again by their ticket and blanked; once most of a list is
    // blank it is compacted. Order and counts must come through both.
    std::vector<std::string> calls;
    // Destroying a receiver leaves a null in its place, so the indexes below stay valid.
    std::vector<std::unique_ptr<Recorder>> receivers;
    for (int i = 0; i < 40; ++i) {
        receivers.push_back(std::make_unique<Recorder>(std::to_string(i), calls));
        receivers.back()->SetHandler(kId, true);
    }
    Calls expected;
    for (int i = 0; i < 40; ++i) {
        // Of each four, the first unsubscribes, the second is destroyed, the third stays and the
        // fourth leaves in the next loop. Ten of the forty remain: 2, 6, up to 38.
        if (i % 4 == 0) receivers[static_cast<size_t>(i)]->SetHandler(kId, false);
        else if (i % 4 == 1) receivers[static_cast<size_t>(i)].reset();
        else if (i % 4 == 2) expected.push_back(std::to_string(i));
    }
    // A second wave brings those gone to thirty of forty, so the list is mostly blank.
    for (int i = 3; i < 40; i += 4) receivers[static_cast<size_t>(i)]->SetHandler(kId, false);
    receivers[0]->SetHandler(kId, true);  // back, at the end
    expected.push_back("0");
    receivers[0]->SetHandler(kId, true);  // twice is once
    receivers[4]->SetHandler(kId, false);  // not held: harmless
    // Eleven: the ten that stayed and receiver 0, which came back.
    EXPECT_EQ(static_cast<int>(expected.size()), xEventRouting::Count(kId));
    eEvent(kId).Send();
    EXPECT_EQ(expected, calls);
    receivers.clear();
    EXPECT_EQ(0, xEventRouting::Count(kId));
}

// A peer played apart (a saved game read aside) hears only what subscribed while it plays, and what
// it sends reaches none of the others, those of every peer included; its tables are its own.
TEST(EventDelivery, ASeparatePeerAndTheGameHearOnlyTheirOwnReceivers) {
    std::vector<std::string> calls;
    Recorder game("game", calls);
    game.SetHandler(kId, true);
    xCore::ePeerLocal<int> table;
    table.Get() = 7;
    // Made before the separate peer begins but subscribed inside it; it is the subscription that
    // decides which peer it hears.
    auto aside = std::make_unique<Recorder>("aside", calls);
    {
        xCore::eSeparatePeer apart;
        EXPECT_TRUE(xCore::SeparatePeer());
        aside->SetHandler(kId, true);
        // The separate peer starts with its own zero, not the game's 7, and the 9 written next
        // must not show in the game's table.
        EXPECT_EQ(table.Get(), 0);
        table.Get() = 9;
        eEvent(kId).Send();
        EXPECT_EQ(calls, Calls{"aside"});
    }
    EXPECT_FALSE(xCore::SeparatePeer());
    EXPECT_EQ(table.Get(), 7);
    calls.clear();
    eEvent(kId).Send();
    EXPECT_EQ(calls, Calls{"game"});
    // Destroyed after its peer has ended; this must not disturb the game's subscription, the one
    // still counted.
    aside.reset();
    EXPECT_EQ(1, xEventRouting::Count(kId));
}
