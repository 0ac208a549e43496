// The collision processor: entities moved into each other's contact volumes during a quant are
// pushed apart unless the contact is ignored.
#include <gtest/gtest.h>

#include "engine/scene/CollisionProcessor.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;

// Lets heroes pass through each other when asked to, after the engine's decision.
class PassThrough : public xEntity::eCollisionProcessor {
public:
    // The base decision stands on the left of the || so that it is still evaluated when pass is
    // set. The ids are noted in argument order.
    bool IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b) override {
        asked.push_back(std::to_string(a->Id().Value()) + "-" + std::to_string(b->Id().Value()));
        return eCollisionProcessor::IgnoreContact(a, b) || pass;
    }
    // Static because the scene creates the instance itself; a test can set them before that. They
    // outlive each test, hence the reset in SetUp.
    static inline bool pass = false;
    static inline std::vector<std::string> asked;
};

class CollisionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Must be replaced before Load, since a scene makes its extenders while it is built.
        xEntity::eCollisionProcessor::static_info.create = [] { return static_cast<xScene::eExtender*>(new PassThrough); };
        PassThrough::pass = false;
        PassThrough::asked.clear();
        ASSERT_TRUE(Load("single_missions/sample"));
        hero2 = xScene::eScene::the->FindEntity(eEntityObjectId(2));
        hero3 = xScene::eScene::the->FindEntity(eEntityObjectId(3));
    }
    void TearDown() override {
        SceneFixture::TearDown();
        // Done after the base has taken the scene down, so the next test starts from the engine's
        // own registration.
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
    }
    // Hero 2 stands at (30, 26), so only x separates the two; the quant lets the processor act on
    // the move.
    void MoveHero3To(float x) {
        const Vec3 p(x, 26, 0);
        hero3->SetPlacement(&p, nullptr);
        xScene::eScene::the->Quant(16);
    }
    xEntity::eEntity* hero2 = nullptr;
    xEntity::eEntity* hero3 = nullptr;
};

TEST_F(CollisionTest, AMoveIntoAnotherIsPushedBack) {
    MoveHero3To(30.5f);  // boxes 0.8 wide: 0.3 into hero 2
    EXPECT_EQ(PassThrough::asked, (std::vector<std::string>{"3-2"}));
    EXPECT_NEAR(hero3->Position().x, 30.8f, 1e-5f);
    EXPECT_EQ(hero2->Position().x, 30.0f) << "the one that moved gives way";
    // The list is not cleared in between, so a size still at 1 means that this move asked nothing.
    MoveHero3To(35.0f);
    EXPECT_EQ(PassThrough::asked.size(), 1u) << "apart: nothing to ask";
}

TEST_F(CollisionTest, AnIgnoredContactPassesThrough) {
    PassThrough::pass = true;
    MoveHero3To(30.5f);
    EXPECT_EQ(PassThrough::asked.size(), 1u);
    EXPECT_EQ(hero3->Position().x, 30.5f);
}

}  // namespace
