#pragma once
// A fixture for the animation tests: the unit fixture with the AI (the speed property) and the
// animation registered, a log extender that writes down what the machine tells the unit, and a
// way to place the shared generator so that its next draw gives a chosen value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/AI/RegisterAI.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/animation/AnimationNotifies.h"
#include "Game/animation/RegisterAnimation.h"
#include "engine/core/Random.h"

namespace AnimationTest {

// Records notifications 55, 56 and 58 as "55 <tag> <phase>", "56 <tag> <stopped>", "58 <old> <new>".
class AnimLog : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "anim_log";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new AnimLog; }
    void OnNotify(xEntity::eNotify& notify) override {
        using namespace Game::Animation;
        if (notify.Code() == xEntity::NC_Attach::ID) {
            Notify(WorkNotify::ID);
            Notify(FrameNotify::ID);
            Notify(SubsetSwitchedNotify::ID);
        } else if (const auto* work = dynamic_cast<const WorkNotify*>(&notify)) {
            lines.push_back("55 " + work->tag.str() + " " + std::to_string(work->phase));
        } else if (const auto* frame = dynamic_cast<const FrameNotify*>(&notify)) {
            lines.push_back("56 " + frame->tag.str() + (frame->stopped ? " stopped" : " played"));
        } else if (const auto* subset = dynamic_cast<const SubsetSwitchedNotify*>(&notify)) {
            lines.push_back("58 " + subset->from.str() + " " + subset->to.str());
        }
    }
    std::vector<std::string> lines;
};

class AnimationFixture : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterAI();
        Game::RegisterAnimation();
        Utility::RegisterEntityExtender<AnimLog>();
    }
    // Places the shared generator so that its next draw v gives v mod `modulo` == `value`.
    static void PlaceGenerator(uint32_t value, uint32_t modulo) {
        for (uint32_t state = 0;; ++state) {
            xRnd::eGenerator probe;
            probe.SetState(state);
            if (probe.Next() % modulo == value) {
                xRnd::synced.SetState(state);
                xRnd::randomizer = &xRnd::synced;
                return;
            }
        }
    }
    // Quanta of 16 ms until the condition holds (at most `limit`); whether it did.
    template <class Condition>
    static bool QuantUntil(Condition condition, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Quant();
        }
        return condition();
    }
};

}  // namespace AnimationTest
