// Quant control: pauses per requester, the speed of the latest request, the pause event.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/SceneEvents.h"
#include "SceneTestSupport.h"

namespace {

// Collects the value of each pause event in order of arrival. It registers in its constructor, so
// it must exist before the first pause begins.
struct PauseEvents : eEventable {
    PauseEvents() { SetHandler(xScene::EV_PAUSE_CHANGED, true); }
    void HandleEvent(const eEvent& e) override { values.push_back(e.DataAs<xScene::eByteEventData>()->value); }
    std::vector<int> values;
};

class QuantControlTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = new xScene::eScene();
        control = xScene::eQuantControl::Get();
        ASSERT_NE(control, nullptr);
    }
    xScene::eScene* scene = nullptr;
    xScene::eQuantControl* control = nullptr;
};

TEST_F(QuantControlTest, EachRequesterEndsOnlyItsOwnPause) {
    PauseEvents events;
    // Requesters are told apart by address; the values of these ints do not matter.
    int game = 0;
    int menu = 0;
    control->BeginPause(&game);
    control->BeginPause(&menu);
    control->BeginPause(&game);
    EXPECT_EQ(control->Advance(50), 0u);
    control->EndPause(&game);
    // The game has let go, but the menu's request alone still holds the pause.
    EXPECT_TRUE(control->Paused());
    EXPECT_EQ(control->Advance(50), 0u);
    control->EndPause(&game);  // not held any more: nothing
    control->EndPause(&menu);
    EXPECT_FALSE(control->Paused());
    EXPECT_EQ(control->Advance(50), 50u);
    // Only the last Advance moved the clock; the two made while paused added nothing.
    EXPECT_EQ(eQuantImpl::current, 50u);
    // Three begins and three ends give just two events: one when the first pause starts, one when
    // the last holder lets go.
    const std::vector<int> expected = {1, 0};
    EXPECT_EQ(events.values, expected);
}

TEST_F(QuantControlTest, LatestSpeedRequestStillHeldWins) {
    int a = 0;
    int b = 0;
    control->BeginSpeed(&a, 2.0f, 1.0f);
    control->BeginSpeed(&b, 0.5f, 1.0f);
    // The later request replaces the earlier one and is not multiplied with it, which would give
    // 1.0. Once b ends, a's 2.0 applies again and 30 ms become 60.
    EXPECT_FLOAT_EQ(control->Speed(), 0.5f);
    control->EndSpeed(&b);
    EXPECT_FLOAT_EQ(control->Speed(), 2.0f);
    EXPECT_EQ(control->Advance(30), 60u);
    control->EndSpeed(&a);
    EXPECT_FLOAT_EQ(control->Speed(), 1.0f);
}

TEST_F(QuantControlTest, FractionsOfAMillisecondAreCarried) {
    int a = 0;
    control->BeginSpeed(&a, 0.25f);
    uint32_t total = 0;
    // Each frame is worth 0.75 ms. The calls return 0, 1, 1, 1 and then the same again, as the
    // remainders 0.75, 0.5, 0.25 and 0 carry over: 6 in all. Dropping the remainders would give 0.
    for (int i = 0; i < 8; ++i) total += control->Advance(3);
    EXPECT_EQ(total, 6u);
    EXPECT_EQ(eQuantImpl::current, 6u);
    EXPECT_EQ(scene->Quants(), 6u) << "a frame shorter than a millisecond runs no quant";
}

TEST_F(QuantControlTest, InsideQuantOnlyDuringTheQuant) {
    EXPECT_FALSE(control->InsideQuant());
    struct Probe : eEventable {
        Probe() { SetHandler(xScene::EV_QUANT, true); }
        // Asks from within the EV_QUANT handler, while Advance is still running. As inside starts
        // false, the test also fails if the event never arrives.
        void HandleEvent(const eEvent&) override { inside = xScene::eQuantControl::Get()->InsideQuant(); }
        bool inside = false;
    } probe;
    control->Advance(10);
    EXPECT_TRUE(probe.inside);
    EXPECT_FALSE(control->InsideQuant());
}

}  // namespace
