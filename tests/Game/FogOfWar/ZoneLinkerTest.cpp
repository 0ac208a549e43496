/*
 * Links mission zones to an entity by name and checks that they follow it, that the list of names
 * is stored and that the editor can change it. Names come from the definition, from the link
 * functions or from an editor page. A name may be listed before its zone exists, and a later step
 * of the scene then finds the zone.
 */
#include "Game/FogOfWar/ZoneLinker.h"

#include <gtest/gtest.h>

#include "FogFixture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/StoreRequest.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace {

class ZoneLinkerTest : public FogTest::FogFixture {
protected:
    void SetUp() override {
        FogFixture::SetUp();
        // Of the two names just "beacon" gets a zone in SetUp. "later" stays without one, so the
        // tests also cover a link that has nothing to move yet.
        Define("cart", R"({extenders {"zone_linker" {l_zones "beacon later"}}})");
        MissionZones().Add(eTag("beacon"), {10.0f, 10.0f, 0.0f}, 3.0f);
    }
    static xHelper::eMissionZones& MissionZones() { return *xHelper::eMissionZones::Get(); }
};

TEST_F(ZoneLinkerTest, ALinkedZoneFollowsItsEntityAndAZoneMadeLaterLinksOnTheNextStep) {
    xEntity::eEntity* cart = SpawnFor("cart", "red", 50.0f, 60.0f);
    Quant();
    const xHelper::eZone* beacon = MissionZones().Find(eTag("beacon"));
    EXPECT_EQ(beacon->Position().x, 50.0f);
    // The zone was made at (10, 10) with radius 3. Moved to (50, 60), it holds a point 2 away and
    // no longer its old centre.
    EXPECT_TRUE(beacon->Inside(Vec3{52.0f, 60.0f, 0.0f})) << "the area moves with the zone";
    EXPECT_FALSE(beacon->Inside(Vec3{10.0f, 10.0f, 0.0f}));

    MissionZones().Add(eTag("later"), {0.0f, 0.0f, 0.0f}, 1.0f);
    const Vec3 there{70.0f, 20.0f, 0.0f};
    cart->SetPlacement(&there, nullptr);
    Quant();
    EXPECT_EQ(MissionZones().Find(eTag("later"))->Position().x, 70.0f);
    EXPECT_EQ(beacon->Position().y, 20.0f);
}

TEST_F(ZoneLinkerTest, LinkingAZoneTwiceKeepsOneLinkAndTheNamesAreStoredAndReadBack) {
    xEntity::eEntity* cart = SpawnFor("cart", "red", 50.0f, 60.0f);
    Game::ZoneLinker* linker = xEntity::Extender<Game::ZoneLinker>(cart);
    xHelper::eZone* extra = MissionZones().Add(eTag("extra"), {1.0f, 1.0f, 0.0f}, 1.0f);
    Game::LinkZoneToEntity(cart, extra);
    // The same zone by name after the link by pointer, then "beacon", which the definition already
    // lists, then null. None of these adds a link, so the count is 3: beacon, later and extra.
    // "later" counts although it has no zone.
    Game::LinkZoneIdToEntity(cart, eTag("extra"));
    Game::LinkZoneIdToEntity(cart, eTag("beacon"));
    Game::LinkZoneToEntity(cart, nullptr);
    EXPECT_EQ(linker->LinkCount(), 3u);
    EXPECT_EQ(linker->ZoneNames(), "beacon later extra");
    EXPECT_EQ(StoreText([&](xIo::xSdl::eWriter& w) { linker->Store(w, nullptr); }), "{l_zones \"beacon later extra\"}\n");
}

TEST_F(ZoneLinkerTest, TheEditorPageOffersTheMissionZonesAndAnEditLinksTheNamedZones) {
    xEntity::eEntity* cart = SpawnFor("cart", "red", 50.0f, 60.0f);
    Game::ZoneLinker& linker = *xEntity::Extender<Game::ZoneLinker>(cart);
    MissionZones().Add(eTag("ford"), {5.0f, 5.0f, 0.0f}, 1.0f);

    const xDda::ePage page = xDda::ShowPage(linker);
    const xDda::ePageRow* row = page.Find(xDda::MakePath({"Zones"}));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->info.browse, nullptr);
    xDda::eBrowseItems choices;
    row->info.browse(choices, row->info.browseContext, xDda::GIR_EDIT);
    // The choices are an empty entry and the zones that exist, so "later" is not offered although
    // the linker lists it.
    EXPECT_EQ(choices, (xDda::eBrowseItems{"", "beacon", "ford"}));

    // An edit replaces the whole list and keeps the order typed: "later" is dropped and two links
    // remain.
    ASSERT_TRUE(xDda::EditValue(linker, xDda::MakePath({"Zones"}), xDda::eValue::Of(string("ford beacon"))));
    EXPECT_EQ(linker.ZoneNames(), "ford beacon");
    EXPECT_EQ(linker.LinkCount(), 2u);
}

TEST_F(ZoneLinkerTest, StoredDataKeepsTheNamesOnlyUnderTheirOwnItem) {
    xEntity::eEntity* cart = SpawnFor("cart", "red", 50.0f, 60.0f);
    Game::ZoneLinker& linker = *xEntity::Extender<Game::ZoneLinker>(cart);
    Game::LinkZoneIdToEntity(cart, eTag("beacon"));
    const std::string stored = StoreText([&](xIo::xSdl::eWriter& w) {
        // This goes through the editor's generic store and not the linker's own Store, which
        // writes the names under l_zones. A name found here would be saved a second time.
        xDda::eStoreRequest request(w);
        request.Run(linker);
    });
    EXPECT_EQ(stored.find("beacon"), std::string::npos) << stored;
}

}  // namespace
