// Colouring bones: one bone, or every bone of a skeleton; the colour is recorded.
#include <gtest/gtest.h>

#include "engine/entity/Bone.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

class BoneColorTest : public EntityFixture {};

TEST_F(BoneColorTest, OneBoneOrTheWholeSkeleton) {
    Define("tower", "{skeleton {bone \"root\" {bone \"top\"} {bone \"door\"}}}");
    xEntity::eEntity* tower = Spawn("tower");
    xBone::eBone* top = xBone::eBone::Find(tower->Skeleton(), "top");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->Colored());
    top->Color(xColors::RED);
    EXPECT_TRUE(top->Colored());
    EXPECT_EQ(top->GetColor().value, xColors::RED.value);
    // Colouring a bone does not spread to its parent.
    EXPECT_FALSE(tower->RootBone()->Colored());

    // The static form takes a skeleton and overwrites colours set before: "top" goes from red to
    // blue with the other two bones.
    xBone::eBone::Color(tower->Skeleton(), xColors::BLUE);
    for (int i = 0; i < tower->Skeleton()->Count(); ++i) EXPECT_EQ(tower->Skeleton()->At(i)->GetColor().value, xColors::BLUE.value);
    // A null skeleton is accepted and ignored.
    xBone::eBone::Color(nullptr, xColors::BLUE);
    // Looked up by id, this is the entity of the definition and not the spawned tower, so it shows
    // that a spawn does not share its bones.
    EXPECT_FALSE(xBone::eBone::Find(xEntity::xRaw::eId("tower").Entity()->Skeleton(), "top")->Colored())
        << "the definition's skeleton is its own";
}

}  // namespace
