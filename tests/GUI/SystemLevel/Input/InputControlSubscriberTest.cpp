/*
 * Checks how an input subscriber passes clicks, wheel turns and releases on to the subscribers
 * added to it. The listeners of a test write into one shared vector, so the order of its entries
 * shows the order of delivery across objects. Each test wires its own source by address and calls
 * it directly, then compares the log or the answers of adding and removing.
 */
#include "GUI/SystemLevel/Input/InputControlSubscriber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::InputControlSubscriber;
using GUI::InputEvent;
using testing::ElementsAre;

// Records the clicks and wheel turns that reach it, then lets the base pass them on.
class Listener : public InputControlSubscriber {
public:
    // The log is borrowed and shared, so each test declares it before its listeners and it
    // outlives them.
    Listener(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    int OnMouseClick(const InputEvent& event) override {
        m_log->push_back(m_name + ":click");
        InputControlSubscriber::OnMouseClick(event);
        // A nonzero answer, so the 0 expected from the source cannot be this listener's answer
        // handed back.
        return 2;
    }
    int OnMouseWheel(int amount) override {
        m_log->push_back(m_name + ":wheel" + std::to_string(amount));
        return InputControlSubscriber::OnMouseWheel(amount);
    }
    void OnMouseRelease(const InputEvent& event) override {
        m_log->push_back(m_name + ":release");
        InputControlSubscriber::OnMouseRelease(event);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

TEST(InputControlSubscriber, ForwardsEveryCallToItsSubscribersInOrderAndAnswersZero) {
    std::vector<std::string> log;
    InputControlSubscriber source;
    Listener first("first", &log);
    Listener second("second", &log);
    EXPECT_TRUE(source.AddInputSubscriber(&first));
    EXPECT_TRUE(source.AddInputSubscriber(&second));
    // Adding the same pointer again is refused, and "first" therefore appears once per call in the
    // log below.
    EXPECT_FALSE(source.AddInputSubscriber(&first));
    EXPECT_EQ(0, source.OnMouseClick(InputEvent{}));
    EXPECT_EQ(0, source.OnMouseWheel(-3));
    source.OnMouseRelease(InputEvent{});
    EXPECT_THAT(log, ElementsAre("first:click", "second:click", "first:wheel-3", "second:wheel-3", "first:release",
                                 "second:release"));
}

TEST(InputControlSubscriber, ForwardingIsTransitive) {
    std::vector<std::string> log;
    InputControlSubscriber source;
    InputControlSubscriber relay;
    Listener end("end", &log);
    Listener beside("beside", &log);
    source.AddInputSubscriber(&relay);
    source.AddInputSubscriber(&beside);
    // The relay passes the click to "end" before the source goes on to "beside", so delivery runs
    // depth first.
    relay.AddInputSubscriber(&end);
    source.OnMouseClick(InputEvent{});
    EXPECT_THAT(log, ElementsAre("end:click", "beside:click"));
}

TEST(InputControlSubscriber, ARemovedSubscriberHearsNothingMore) {
    std::vector<std::string> log;
    InputControlSubscriber source;
    Listener gone("gone", &log);
    source.AddInputSubscriber(&gone);
    EXPECT_TRUE(source.RemoveInputSubscriber(&gone));
    // A second removal finds nothing to remove and answers false.
    EXPECT_FALSE(source.RemoveInputSubscriber(&gone));
    source.OnMouseClick(InputEvent{});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(source.GetInputSubscribers().empty());
}

TEST(InputControlSubscriber, NullSubscribersAreAssertions) {
    GuiTest::Boxes boxes;
    InputControlSubscriber source;
    EXPECT_FALSE(source.AddInputSubscriber(nullptr));
    EXPECT_FALSE(source.RemoveInputSubscriber(nullptr));
    // One assertion for the null add and one for the null removal; both calls still return and
    // answer false.
    ASSERT_EQ(2, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::StartsWith("Assert failed, input, "));
}

}  // namespace
