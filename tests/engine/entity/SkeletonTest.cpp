// Skeletons: world matrices through base matrices and the owner's placement, bone instances hung
// on other bones, and replacing an entity's skeleton under the entities that hang on it.
#include <gtest/gtest.h>

#include "engine/entity/Definition.h"
#include "engine/entity/Linking.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

// Checks where bones end up in the entity's frame and in the world, and what happens to things
// hung on them. Positions come out of chained rotations, so they are compared per axis within 1e-5
// and not exactly. The fixture's knight has an arm with a hand below it, and a head as its last
// bone. The tests move or turn that chain, hang another skeleton on the hand, or exchange the
// whole skeleton while entities are linked to it.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

class SkeletonTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("knight", "{skeleton {bone \"root\" {bone \"arm\" {at 1 0 1} {bone \"hand\" {at 1 0 0}}} {bone \"head\" {at 0 0 2}}}}");
        Define("sword", "{skeleton {bone \"grip\" {bone \"tip\" {at 0 0 1}}}}");
        knight = Spawn("knight");
        hand = xBone::eBone::Find(knight->Skeleton(), "hand");
    }
    xEntity::eEntity* knight = nullptr;
    xBone::eBone* hand = nullptr;
};

TEST_F(SkeletonTest, WorldMatricesFollowTheBasesAndThePlacement) {
    ASSERT_NE(hand, nullptr);
    const Vec3 at(10, 0, 0);
    const Vec3 north = Vec3::J;
    knight->SetPlacement(&at, &north);
    // Facing +y, the hand (2, 0, 1) in the entity's frame lies at (10, 2, 1).
    ExpectNear(hand->WorldPosition(), {10, 2, 1});
    ExpectNear(hand->EntityPosition(), {2, 0, 1});
    // Turning the arm's base a quarter about K swings the hand round the elbow.
    xBone::eBone* arm = hand->Parent();
    // The new base keeps the arm's own offset, so only the turn changes. The hand's offset (1, 0,
    // 0) becomes (0, 1, 0), which added to the arm at (1, 0, 1) gives (1, 1, 1). Facing +y, that
    // lies at (9, 1, 1) in the world.
    arm->SetMatrixBase(Matrix34(Matrix33::RotationZ(1.57079632679f), arm->At()));
    ExpectNear(hand->EntityPosition(), {1, 1, 1});
    ExpectNear(hand->WorldPosition(), {9, 1, 1});
}

TEST_F(SkeletonTest, AnInstanceHungOnABoneIsAmongItsChildrenUntilItGoes) {
    const xEntity::xRaw::eDefinition* sword = xEntity::xRaw::Definition(xEntity::xRaw::eId("sword"));
    ASSERT_NE(sword, nullptr);
    auto model = xBone::eSkeleton::MakeInstance(*sword->Skeleton()->Root());
    ASSERT_EQ(model->Count(), 2);
    EXPECT_EQ(model->Owner(), nullptr);
    Matrix34 mirror;
    mirror.rot.row[1] = Vec3(0, -1, 0);
    model->SetWorldMatrix(mirror);
    ASSERT_TRUE(model->Root()->LinkTo(hand));
    EXPECT_EQ(model->LinkedTo(), hand);
    EXPECT_EQ(hand->Children(), (std::vector<xBone::eBone*>{model->Root()}));
    EXPECT_EQ(knight->Skeleton()->Attached(), (std::vector<xBone::eSkeleton*>{model.get()}));
    // The knight stands unmoved, so the hand is at (2, 0, 1) and the tip lies one unit above it.
    // The mirrored axis does not show here, because the tip's offset has no y part.
    ExpectNear(xBone::eBone::Find(model.get(), "tip")->WorldPosition(), {2, 0, 2});
    // No cycles: a skeleton cannot hang below itself.
    EXPECT_FALSE(knight->Skeleton()->LinkTo(model->Root()));
    // Destroying the instance must take it off the hand, or the bone and the knight's skeleton
    // would keep pointers to freed memory.
    model.reset();
    EXPECT_TRUE(hand->Children().empty());
    EXPECT_TRUE(knight->Skeleton()->Attached().empty());
}

TEST_F(SkeletonTest, AReplacedSkeletonKeepsWhatHangsOnBonesOfTheSameName) {
    Define("glow", "{}");
    Define("hat", "{}");
    xEntity::eEntity* glow = Spawn("glow");
    xEntity::eEntity* hat = Spawn("hat");
    ASSERT_TRUE(xEntity::eLinking(glow, hand, xEntity::UT_BONE).Done());
    ASSERT_TRUE(xEntity::eLinking(hat, xBone::eBone::Find(knight->Skeleton(), "head"), xEntity::UT_BONE).Done());

    auto other = xEntity::xRaw::Definition(xEntity::xRaw::eId("knight"))->Skeleton()->Clone(nullptr);
    other->SetAt(other->Count() - 1, {0, 0, 3});  // a taller head
    // The index is taken now because the pointer is empty once it has been moved into the knight.
    const int hatBone = other->Count() - 1;
    auto fewer = std::make_unique<xBone::eSkeleton>();
    // The last argument is the index of the parent bone, with -1 for the root. The hand now hangs
    // directly on the root, and there is no head.
    fewer->Add(eTag("root"), Vec3::ZERO, -1);
    fewer->Add(eTag("hand"), {5, 0, 0}, 0);

    knight->Skeleton(std::move(other), xEntity::xRaw::eId("knight_tall"));
    EXPECT_EQ(knight->ModelId().Text(), "knight_tall");
    // The hat must hang on the bone of the new skeleton, as the old bone it was linked to goes
    // with the old skeleton.
    EXPECT_EQ(xEntity::UplinkBone(hat), knight->Skeleton()->At(hatBone));
    EXPECT_EQ(xEntity::UplinkBone(hat)->Owner(), knight);

    knight->Skeleton(std::move(fewer), xEntity::xRaw::eId("stub"));
    // The glow has come through two replacements. The hand has a different parent and offset now,
    // so the name alone decides the match.
    EXPECT_EQ(xEntity::UplinkBone(glow), xBone::eBone::Find(knight->Skeleton(), "hand"));
    EXPECT_EQ(xEntity::Uplink(hat), nullptr) << "no bone \"head\" any more: it comes off";
}

}  // namespace
