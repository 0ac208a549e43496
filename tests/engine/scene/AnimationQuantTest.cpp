// Animations run on game time: an end is reported on the first quant at or after the clip's
// length, never while the game is held; a looped clip never ends.
#include <gtest/gtest.h>

#include "engine/entity/Animations.h"
#include "engine/entity/NotifyScript.h"
#include "engine/scene/QuantControl.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;

// Records the animation ends its entity hears, with the game time.
class EndRecorder : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static xEntity::eExtenderEntry& Entry() {
        static xEntity::eExtenderEntry entry("endrecorder", [] { return static_cast<xEntity::eExtender*>(new EndRecorder); });
        return entry;
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "endrecorder"; }
    void OnNotify(xEntity::eNotify& n) override {
        if (n.Code() == xEntity::NC_AfterAttach::ID) NotifyScript(xEntity::NS_AnimationEnd);
    }
    void OnNotifyScript(const xEntity::eNotifyScript& n) override {
        ends.push_back(n.GetString("flag") + " at " + std::to_string(eQuantImpl::current));
    }
    std::vector<std::string> ends;
};

TEST_F(SceneFixture, AnAnimationEndComesOnTheFirstQuantAfterItsLengthAndNeverWhileHeld) {
    xEntity::RegisterExtender(EndRecorder::Entry());
    ASSERT_TRUE(Load("single_missions/sample"));
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    auto* recorder = dynamic_cast<EndRecorder*>(hero->ExtenderCreate("endrecorder"));
    ASSERT_NE(recorder, nullptr);

    xBone::eAnimationSystem* animations = xEntity::Animations(hero);
    const uint32_t start = eQuantImpl::current;
    ASSERT_NE(animations->Start(eTag("attack"), xBone::ANM_START), nullptr);  // 1.5 s, "ANIM_FINISHED"
    ASSERT_NE(animations->Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP), nullptr);
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    const int requester = 0;
    int frames = 0;
    // Frames of 16 ms, as the application runs them; the game is held for 100 frames from the
    // 89th, when 1.408 s of game time have passed.
    while (recorder->ends.empty() && frames < 400) {
        if (frames == 88) control->BeginPause(&requester);
        if (frames == 188) control->EndPause(&requester);
        control->Advance(16);
        ++frames;
    }
    EXPECT_EQ(recorder->ends, (std::vector<std::string>{"ANIM_FINISHED at " + std::to_string(start + 1504)}));
    EXPECT_EQ(frames, 194) << "94 quanta and 100 held frames";
    EXPECT_EQ(animations->Find(eTag("attack")), nullptr);

    for (int i = 0; i < 1000; ++i) control->Advance(16);
    EXPECT_EQ(recorder->ends.size(), 1u) << "the looped walk never ends";
    EXPECT_NE(animations->Find(eTag("walk")), nullptr);
}

}  // namespace
