// Volumes: boxes on bones, the boundary points, and the overlap notification sent once when two
// entities' overlap volumes begin to touch.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/entity/Volumes.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;

// Three templates serve the tests: "ball" carries an overlap volume on a raised bone, "post" can
// only be selected, and "plank" is longer on x than on y.
class VolumesTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // The bone stands 2 above the root while the volume has no offset of its own, so a world
        // box around z = 2 proves that the bone's placement was applied.
        Define("ball", "{skeleton {bone \"root\" {bone \"top\" {at 0 0 2}}}}"
                       "{volumes {volume \"body\" {attributes select overlap} {box 0.5 0.5 0.5} {bone \"top\"} {at 0 0 0}}}"
                       "{extenders {alpha}}");
        Define("post", "{volumes {volume \"body\" {attributes select} {box 0.5 0.5 0.5}}}");
        // Unequal halves on x and y make a quarter turn visible in the world box; a square base
        // would give the same box before and after.
        Define("plank", "{volumes {volume \"body\" {attributes select overlap} {box 1 0.25 0.5} {at 0 0 0.5}}}");
    }
    xEntity::eEntity* At(const char* id, float x) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position({x, 0, 0}).World(world.get());
    }
    static void MoveTo(xEntity::eEntity* e, float x) {
        const Vec3 p(x, 0, 0);
        e->SetPlacement(&p, nullptr);
    }
};

TEST_F(VolumesTest, BoxesSitOnTheirBones) {
    xEntity::eEntity* ball = At("ball", 5);
    const xEntity::eVolumes* volumes = xEntity::Volumes(ball);
    ASSERT_NE(volumes, nullptr);
    const xGeometry::eBox3 box = volumes->WorldBox(volumes->List()[0]);
    // The centre is (5, 0, 2), the entity's x plus the bone's height, and the half size of 0.5
    // gives x 4.5 to 5.5 and z 1.5 to 2.5.
    EXPECT_EQ(box, xGeometry::eBox3({4.5f, -0.5f, 1.5f}, {5.5f, 0.5f, 2.5f}));
    EXPECT_EQ(volumes->GetBoundaryPoints().size(), 8u);
    // The volume has the select and overlap attributes but not contact, so the filter leaves none
    // of the eight points.
    EXPECT_EQ(volumes->GetBoundaryPoints(xEntity::VA_CONTACT).size(), 0u);
    EXPECT_TRUE(volumes->Able(xEntity::VA_OVERLAP));

    xEntity::eEntity* post = At("post", 0);
    ASSERT_TRUE(xEntity::VolumeAdd(post, eTag("grave_sel_vol"), {0.8f, 0.3f, 0.8f}, post->RootBone(), {0, 0, 0.5f}));
    EXPECT_EQ(xEntity::Volumes(post)->List().size(), 2u);
    // A null entity is refused with false.
    EXPECT_FALSE(xEntity::VolumeAdd(nullptr, eTag("x"), {1, 1, 1}, nullptr, {}));
}

TEST_F(VolumesTest, TouchingOverlapVolumesHearOfItOncePerMeeting) {
    xEntity::eEntity* a = At("ball", 0);
    xEntity::eEntity* b = At("ball", 3);
    At("post", 1.5f);  // no overlap volume: never touched
    std::vector<std::string> heard;
    for (xEntity::eEntity* e : {a, b}) {
        // The handler copies e because the loop variable changes with each pass, while both
        // handlers write to the one list.
        xEntity::Extender<Alpha>(e)->onNotify = [&heard, e](Alpha&, xEntity::eNotify& n) {
            // The code is compared before the cast, since static_cast does not check that the
            // notification really is an eNotifyEntity.
            if (n.Code() == xEntity::NC_Overlap::ID)
                heard.push_back(std::to_string(e->Id().Value()) + " meets " +
                                std::to_string(static_cast<xEntity::eNotifyEntity&>(n).Other()->Id().Value()));
        };
        xEntity::Extender<Alpha>(e)->Notify(xEntity::NC_Overlap::ID);
    }
    // Each box reaches 0.5 from its centre, so at 1.2 apart a gap of 0.2 remains, and at 0.9 the
    // boxes overlap by 0.1.
    MoveTo(b, 1.2f);
    EXPECT_TRUE(heard.empty());
    MoveTo(b, 0.9f);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 meets 1", "1 meets 0"})) << "the one met first, then the mover";
    MoveTo(b, 0.5f);  // still touching: nothing more
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(xEntity::Volumes(a)->Touching(), (std::vector<xEntity::eEntity*>{b}));
    MoveTo(b, 4.0f);
    EXPECT_TRUE(xEntity::Volumes(a)->Touching().empty());
    // The move to 4.0 ended the first meeting, so coming within 0.5 of b counts as a new one and
    // adds two more entries.
    MoveTo(a, 3.5f);
    EXPECT_EQ(heard.size(), 4u);
}

// A volume's world box is kept between asks (a crowd asks for it many times a quant): it follows
// every way the owner's placement can be written, and the volume's own size and offset changed in
// place.
TEST_F(VolumesTest, TheKeptBoxFollowsEveryChangeOfPlacementAndVolume) {
    xEntity::eEntity* plank = At("plank", 0);
    xEntity::eVolumes* volumes = xEntity::Volumes(plank);
    ASSERT_NE(volumes, nullptr);
    // A volume outside the list is boxed anew each time.
    const auto fresh = [&] {
        const xEntity::eVolume copy = volumes->List()[0];
        return volumes->WorldBox(copy);
    };
    const Vec3 north(0, 1, 0);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool moves;  // whether the box changes
    };
    // The steps run in order on one plank, each starting from the placement the previous one left.
    const std::vector<Step> steps = {
        {"moved", [&] { MoveTo(plank, 3); }, true},
        {"turned", [&] { plank->SetPlacement(nullptr, &north); }, true},
        {"set by matrix", [&] {
             Matrix34 m = plank->Matrix();
             m.pos = {-2, 5, 1};
             plank->SetMatrix(m);
         }, true},
        {"the same matrix again", [&] { plank->SetMatrix(Matrix34(plank->Matrix())); }, false},
        {"moved back and forth", [&] {
             // The plank stood at (-2, 5, 1) and MoveTo writes y and z as 0, so the box differs
             // although x ends where it began.
             MoveTo(plank, 7);
             MoveTo(plank, -2);
         }, true},
        {"grown in place", [&] { volumes->Find(eTag("body"))->half = {2, 0.5f, 0.5f}; }, true},
        {"moved on its entity", [&] { volumes->Find(eTag("body"))->at = {0.5f, 0, 0.5f}; }, true},
    };
    for (const Step& step : steps) {
        // Asking before the change makes sure there is a kept box that could go stale; otherwise
        // the later ask might simply be the first.
        const xGeometry::eBox3 before = volumes->WorldBox(volumes->List()[0]);
        step.change();
        const xGeometry::eBox3 after = volumes->WorldBox(volumes->List()[0]);
        EXPECT_EQ(after, fresh()) << step.what;
        EXPECT_EQ(after != before, step.moves) << step.what;
    }
}

}  // namespace
