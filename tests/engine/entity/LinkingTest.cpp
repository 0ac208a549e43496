// Linking entities to bones: notifications 26 and 4, the linker's list, deletion of either side.
#include <gtest/gtest.h>

#include "engine/entity/Delete.h"
#include "engine/entity/Linking.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;
using Strings = std::vector<std::string>;

// Puts smoke entities on a bone of a tower and checks that both sides agree: the child's uplink
// and the parent's linker list change together, and the parent's extender hears of it. The fixture
// empties the log after its two spawns, so an expected log holds just what the test itself caused.
// The log adds up within a test, so later expectations repeat the earlier entries.
class LinkingTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("tower", "{skeleton {bone \"root\" {bone \"top\" {at 0 0 10.0}}}} {extenders {alpha}}");
        Define("smoke", "{extenders {beta}}");
        tower = Spawn("tower");
        smoke = Spawn("smoke");
        top = xBone::eBone::Find(tower->Skeleton(), "top");
        Log().clear();
    }
    xEntity::eEntity* tower = nullptr;
    xEntity::eEntity* smoke = nullptr;
    xBone::eBone* top = nullptr;
};

TEST_F(LinkingTest, LinkAndUnlinkTellTheParent) {
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(xEntity::eLinking(smoke, top, xEntity::UT_BONE).Done());
    EXPECT_EQ(Log(), (Strings{"alpha 26"}));
    EXPECT_EQ(xEntity::Extender<Alpha>(tower)->other, smoke);
    EXPECT_EQ(xEntity::Uplink(smoke), tower);
    EXPECT_EQ(xEntity::UplinkBone(smoke), top);
    EXPECT_TRUE(xEntity::Linked(smoke));
    EXPECT_FALSE(smoke->Storeable()) << "bone-linked children are not stored";
    EXPECT_EQ(xEntity::Linker(tower)->Linked(), (std::vector<xEntity::eEntity*>{smoke}));
    EXPECT_EQ(xEntity::Linker(tower)->Find("top", "smoke"), smoke);

    // Clearing the pointer first shows that notification 4 names the child too; otherwise the
    // value left by 26 would pass the check.
    xEntity::Extender<Alpha>(tower)->other = nullptr;
    EXPECT_TRUE(xEntity::Linker(tower)->Unlink(smoke));
    EXPECT_EQ(Log(), (Strings{"alpha 26", "alpha 4"}));
    EXPECT_EQ(xEntity::Extender<Alpha>(tower)->other, smoke);
    EXPECT_FALSE(xEntity::Linked(smoke));
    EXPECT_FALSE(xEntity::Linker(tower)->Unlink(smoke));
}

TEST_F(LinkingTest, DeletingTheChildDetachesItAndDeletingTheParentFreesTheChildren) {
    xEntity::eLinking(smoke, top, xEntity::UT_BONE);
    xEntity::Delete(smoke);
    // The order matters: the child's own extender is destroyed first, and then the parent is told
    // that the child has gone.
    EXPECT_EQ(Log(), (Strings{"alpha 26", "beta destroy", "alpha 4"}));
    EXPECT_TRUE(xEntity::Linker(tower)->Linked().empty());

    xEntity::eEntity* spark = Spawn("smoke");
    xEntity::eLinking(spark, top, xEntity::UT_BONE);
    xEntity::Delete(tower);
    // The uplink is already null while the tower still waits to be freed. Asking again after
    // FreeDeleted shows that the child does not refer to the freed bone.
    EXPECT_EQ(xEntity::Uplink(spark), nullptr);
    world->FreeDeleted();
    EXPECT_EQ(xEntity::Uplink(spark), nullptr);
    EXPECT_EQ(xEntity::UplinkBone(spark), nullptr);
}

TEST_F(LinkingTest, RefusedLinks) {
    EXPECT_FALSE(xEntity::eLinking(nullptr, top, 4).Done());
    EXPECT_FALSE(xEntity::eLinking(smoke, nullptr, 4).Done());
    EXPECT_FALSE(xEntity::eLinking(tower, top, 4).Done()) << "not to its own bone";
    Define("post", "{skeleton {bone \"root\"}}");
    xEntity::eEntity* post = Spawn("post");
    // The post now hangs below the tower, so linking the tower to the post's root would close a
    // loop.
    xEntity::eLinking(post, top, 4);
    EXPECT_FALSE(xEntity::eLinking(tower, post->RootBone(), 4).Done()) << "no cycles";
}

}  // namespace
