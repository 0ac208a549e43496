// Appearance records: opacity contributions, views, the texture modifier, flexible flags.
#include <gtest/gtest.h>

#include "engine/entity/Definition.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/TexModder.h"
#include "engine/entity/Views.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;
using Strings = std::vector<std::string>;

class AppearanceTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // The logs and the flag registry are not part of the fixture's world and outlive a test.
        // They are cleared before the spawn, so each test sees only its own entries and flag
        // numbers start from the engine's own.
        xEntity::ClearViewLog();
        xEntity::ClearTexModLog();
        xEntity::xFlags::ResetForTests();
        // The bones form a chain, root, roof, vane, and the only view hangs on the roof. The view
        // test relies on the vane being below the roof.
        Define("mill", "{flags \"need_special_zone\"} {skeleton {bone \"root\" {bone \"roof\" {at 0 0 4} {bone \"vane\"}}}}"
                       "{texmodder {variant \"\"} {variant \"enemy\"}} {views {view \"smoke\" \"mill_smoke\" \"roof\"}}");
        mill = Spawn("mill");
    }
    xEntity::eEntity* mill = nullptr;
};

TEST_F(AppearanceTest, OpacityIsTheProductOfItsContributions) {
    // Only the addresses of these two matter: they are the keys that tell the contributions apart.
    int fader = 0, ghost = 0;
    EXPECT_EQ(xEntity::xOpacity::Get(mill), 1.0f);
    xEntity::xOpacity::Get(&fader, mill) = 0.5f;
    xEntity::xOpacity::Get(&ghost, mill) = 0.5f;
    // 0.5 * 0.5 gives 0.25. Releasing the fader takes its factor out again and leaves the 0.5 of
    // the ghost.
    EXPECT_EQ(xEntity::xOpacity::Get(mill), 0.25f);
    xEntity::xOpacity::Release(&fader, mill);
    EXPECT_EQ(xEntity::xOpacity::Get(mill), 0.5f);
    // The cast gives the null a type, so the form for an entity is chosen. No entity counts as
    // fully opaque.
    EXPECT_EQ(xEntity::xOpacity::Get(static_cast<const xEntity::eEntity*>(nullptr)), 1.0f);
}

TEST_F(AppearanceTest, ViewsAreRecorded) {
    const auto id = std::to_string(mill->Id().Value());
    EXPECT_EQ(xEntity::Views(mill).size(), 1u) << "the definition's view";
    xEntity::AddView(mill, xEntity::xRaw::eId("sparks"), xBone::eBone::Find(mill->Skeleton(), eTag("vane")), eTag("fx"));
    xEntity::ProcessViews(mill, 0, eTag("smoke"));
    // Hiding at the roof reaches the bones below it too, so the sparks on the vane are hidden
    // along with the smoke.
    xEntity::HideViews(mill, xBone::eBone::Find(mill->Skeleton(), eTag("roof")));
    xEntity::ProcessViews(mill, 1, eTag("fx"));
    // The view made by the spawn itself leaves no line here. The last step removes only the view
    // tagged "fx", so the smoke stays in the list, hidden.
    EXPECT_EQ(xEntity::ViewLog(), (Strings{"add " + id + " sparks vane fx", "start " + id + " mill_smoke",
                                           "hide " + id + " mill_smoke", "hide " + id + " sparks", "remove " + id + " sparks"}));
    ASSERT_EQ(xEntity::Views(mill).size(), 1u);
    EXPECT_FALSE(xEntity::Views(mill)[0].visible);
    EXPECT_EQ(xEntity::Views(mill)[0].state, xEntity::eView::STATE_HIDDEN);
}

TEST_F(AppearanceTest, TheTextureModifierTakesItsVariantsOnly) {
    auto* modder = xEntity::Extender<xEntity::eTexModder>(mill);
    ASSERT_NE(modder, nullptr);
    EXPECT_TRUE(modder->Single(eTag("enemy")));
    EXPECT_FALSE(modder->Single(eTag("purple")));
    // The refused variant changed nothing: the last accepted one still holds, and no line for it
    // appears in the log.
    EXPECT_EQ(modder->Single(), eTag("enemy"));
    modder->Multi({{true, eTag(""), 1.0f}, {false, eTag("enemy"), 0.5f}});
    EXPECT_EQ(modder->Single(), eTag(""));
    const auto id = std::to_string(mill->Id().Value());
    EXPECT_EQ(xEntity::TexModLog(), (Strings{"single " + id + " enemy", "multi " + id + " 2"}));
}

TEST_F(AppearanceTest, FlexibleFlagsByNumber) {
    // Static, so that the lambda can use it without a capture. It keeps its content if the test is
    // run again, hence the clear.
    static std::vector<uint32_t> heard;
    heard.clear();
    const int water = xEntity::xFlags::Register("wather_entity", 8, [](xEntity::eEntity*, int, uint32_t v) { heard.push_back(v); });
    // A known name returns its old number, and the null callback given here does not replace the
    // first one, which still hears the Set below.
    EXPECT_EQ(xEntity::xFlags::Register("wather_entity", 8, nullptr), water);
    EXPECT_EQ(water, 3) << "after the engine's three";
    EXPECT_EQ(xEntity::xFlags::Get(mill, water), 0u);
    xEntity::xFlags::Set(mill, water, 0x101);
    EXPECT_EQ(xEntity::xFlags::Get(mill, water), 1u) << "masked to 8 bits";
    EXPECT_EQ(heard, (std::vector<uint32_t>{1}));

    // The mill was spawned before this flag was registered, yet it reads 1, because its definition
    // lists the name.
    const int special = xEntity::xFlags::Register("need_special_zone");
    EXPECT_EQ(xEntity::xFlags::Get(mill, special), 1u) << "the definition lists it";
    EXPECT_EQ(xEntity::xFlags::Get(mill->Definition(), special), 1u);
    xEntity::xFlags::Clear(mill, special);
    EXPECT_EQ(xEntity::xFlags::Get(mill, special), 0u);

    xEntity::xFlags::Set(mill, xEntity::xFlags::storeable, 0);
    EXPECT_FALSE(mill->Storeable());
    EXPECT_EQ(xEntity::xFlags::Get(mill, xEntity::xFlags::storeable), 0u);
    EXPECT_EQ(xEntity::xFlags::Find("not_fogable"), xEntity::xFlags::not_fogable);
}

}  // namespace
