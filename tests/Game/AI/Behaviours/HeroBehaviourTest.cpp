// A hero's behaviour is its purchaser: the definition's shopping needs reach every hero made from
// it, are not saved with the game, and the hero carries its purchase task.
#include "Game/AI/Behaviours/HeroBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Defines a knight whose shopping needs are written inside its behaviour's extender. The test then
// follows those needs from the definition into each spawned hero, on to the hero's purchase task,
// and checks that they stay out of the save.
class HeroBehaviourTest : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        // The extender's type must be registered before a knight with "behaviour.herobehaviour" is
        // spawned.
        Utility::RegisterEntityExtender<HeroBehaviour>();
        Define("knight", R"({skeleton {bone "root"}}
            {extenders {"ideath.testdeath"} {"behaviour.herobehaviour" {purchasemanager {typenecessity {armour high} {potion_health max 2}}}}
                       {"health" {value_new {max 100.0} {current 100.0}}} {"unit"} {"entitynationality"} {"entityclasses" "unit" "hero"}})");
    }
};

TEST_F(HeroBehaviourTest, EveryHeroOfTheDefinitionShopsByItsNeedsWhichAreNotSaved) {
    // The second hero shows that making the first one did not use up the needs held by the
    // definition.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* behaviour = static_cast<HeroBehaviour*>(Behaviour::Find(Spawn("knight")));
        ASSERT_NE(behaviour, nullptr);
        EXPECT_STREQ(behaviour->TypeName(), "herobehaviour");
        Purchaser* purchaser = behaviour->GetPurchaser();
        ASSERT_EQ(purchaser, static_cast<Purchaser*>(behaviour));
        // Weights are shares of the total. Armour at "high" counts 0.75 and the potion, with no
        // level given, counts 1, so of 1.75 they get about 0.43 and 0.57. The limit is -1 where a
        // listed need sets no max, and 0 for a type that is not listed.
        EXPECT_FLOAT_EQ(purchaser->GetWeight(PT_ARMOUR), 0.75f / 1.75f);
        EXPECT_FLOAT_EQ(purchaser->GetWeight(PT_POTION_HEALTH), 1.0f / 1.75f);
        EXPECT_EQ(purchaser->GetLimit(PT_ARMOUR), -1);
        EXPECT_EQ(purchaser->GetLimit(PT_POTION_HEALTH), 2);
        EXPECT_EQ(purchaser->GetLimit(PT_WEAPON), 0);
        const PurchaseTask* purchase = PurchaseTask::FindPrototype(behaviour);
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(purchase->GetPurchaser(), purchaser) << "the task shops with the hero's purchaser";
        auto store = [](HeroBehaviour& b, xIo::xSdl::eWriter& w) { b.Store(w, nullptr); };
        const std::string saved = TestSupport::SdlStoreText(*behaviour, store);
        EXPECT_EQ(saved.find("necessity"), std::string::npos) << saved;
    }
}

}  // namespace
}  // namespace HeroTasksTest
