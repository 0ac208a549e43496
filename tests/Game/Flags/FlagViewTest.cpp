// The markers of a flag view and the kingdoms' flag counts.
#include <algorithm>

#include "Game/Flags/FlagsFixture.h"
#include "Game/Flags/PaintedEntities.h"

namespace {

using FlagsTest::FlagsFixture;
using Game::Flags::FlagView;

class FlagViewTest : public FlagsFixture {
protected:
    // Every call spawns another marker, so a test calls this once and keeps the reference. A
    // second call would return a different view, still without entries.
    FlagView& View() {
        xEntity::eEntity* marker = Spawn("flag_attack");
        return *Game::Flags::GetFlagView(marker);
    }
};

TEST_F(FlagViewTest, ADuplicateCountsOnceAndANinthDropsTheOldest) {
    FlagView& view = View();
    view.AddEmote(K("red"), 0);
    view.AddEmote(K("red"), 0);
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 1);
    for (int kind = 1; kind < 4; ++kind) view.AddEmote(K("red"), kind);
    for (int kind = 0; kind < 4; ++kind) view.AddEmote(K("green"), kind);
    // Red's kinds 0 to 3 and green's 0 to 3 fill the view, with red's kind 0 the oldest.
    EXPECT_EQ(view.Count(), 8);
    view.AddEmote(K("green"), 3);
    EXPECT_EQ(view.Count(), 8) << "a duplicate in a full view changes nothing";
    view.AddEmote(K("blue"), 0);
    EXPECT_EQ(view.Count(), 8);
    EXPECT_EQ(view.Entry(0).kingdom.GetName(), eTag("blue"));
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 3) << "red's first marker was the oldest";
    // KIND_NONE matches every kind here: all four of green's entries go at once, leaving red's
    // kinds 1 to 3 and blue's one.
    view.RemoveEmote(K("green"), Game::Flags::KIND_NONE);
    EXPECT_EQ(view.Count(), 4);
    EXPECT_EQ(Kingdom("green").GetFlagCount(), 0);
    view.AddEmote(Game::KingdomDescriptor(), 0);
    EXPECT_EQ(view.Count(), 5) << "an entry of no kingdom touches no count";
}

TEST_F(FlagViewTest, ActiveChangesAreAnnouncedOnlyWhenTheyChange) {
    FlagView& view = View();
    view.AddEmote(K("red"), 1);
    // The recorder starts after AddEmote, so nothing that adding the entry may announce is
    // counted.
    KingdomsTest::EventRecorder changes{{Game::Flags::EV_VIEW_ENTRY_ACTIVE}};
    // The entry is active from the start, so this call changes nothing. Of the three calls only
    // the second is a change.
    view.SetEmoteActive(K("red"), 1, true);
    view.SetEmoteActive(K("red"), 1, false);
    view.SetEmoteActive(K("red"), 1, false);
    EXPECT_EQ(changes.received.size(), 1u);
    EXPECT_FALSE(view.DisplayedEntry().active);
}

TEST_F(FlagViewTest, MarkersAreFullSizeAtTheCameraAndHalfFromFiftyOn) {
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(0.0f) * 2.0f, 128.0f);
    // The size falls in a straight line from 128 at distance 0 to 64 at 50, so halfway it is 96.
    // From 50 on it stays at 64.
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(25.0f) * 2.0f, 96.0f);
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(50.0f) * 2.0f, 64.0f);
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(500.0f) * 2.0f, 64.0f);
}

bool Painted(unsigned short id) {
    const auto& ids = Game::Flags::PaintedEntities();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(FlagViewTest, AFlagInTheWorldIsPaintedUntilItGoes) {
    xEntity::eEntity* marker = Spawn("flag_attack");
    // The id is copied while the marker lives, since the pointer must not be read after the
    // delete.
    const unsigned short id = marker->ActorId();
    EXPECT_TRUE(Painted(id));
    xEntity::Delete(marker, 0);
    EXPECT_FALSE(Painted(id));
}

TEST(PaintedEntitiesTest, TheListKeepsEachIdOnceHoldsAtMost999AndFillsARemovedPlaceWithTheLast) {
    // The list is shared by the whole process, so the test empties it and puts the old ids back at
    // the end. This is a copy because each removal changes the list that the loop would otherwise
    // be walking.
    const std::vector<unsigned short> before = Game::Flags::PaintedEntities();
    for (unsigned short id : before) Game::Flags::RemovePaintedEntity(id);
    Game::Flags::AddPaintedEntity(60001);
    Game::Flags::AddPaintedEntity(60002);
    Game::Flags::AddPaintedEntity(60001);
    Game::Flags::AddPaintedEntity(60003);
    // Adding 60001 again neither repeats it nor moves it to the end.
    EXPECT_EQ(Game::Flags::PaintedEntities(), (std::vector<unsigned short>{60001, 60002, 60003}));
    Game::Flags::RemovePaintedEntity(60001);
    Game::Flags::RemovePaintedEntity(12345);
    // The last id, 60003, moved into the place of 60001, so the order is not kept on removal.
    // Removing the unlisted 12345 changed nothing.
    EXPECT_EQ(Game::Flags::PaintedEntities(), (std::vector<unsigned short>{60003, 60002}));
    for (unsigned short id = 1; id <= 1200; ++id) Game::Flags::AddPaintedEntity(id);
    EXPECT_EQ(Game::Flags::PaintedEntities().size(), 999u);
    // With 60003 and 60002 still listed, 997 places were free: ids 1 to 997 went in and those from
    // 998 on were turned away.
    EXPECT_FALSE(Painted(998)) << "two places were taken before";
    for (unsigned short id : std::vector<unsigned short>(Game::Flags::PaintedEntities()))
        Game::Flags::RemovePaintedEntity(id);
    for (unsigned short id : before) Game::Flags::AddPaintedEntity(id);
}

TEST_F(FlagViewTest, OnlyAViewWithEntriesIsPickedByPointOrBox) {
    FlagView& view = View();
    // A view without entries has a box too, so the two refusals below come from the missing
    // entries and not from an empty area.
    const xGeometry::eBox3 box = view.ScreenBox();
    const Vec3 centre(box.Centre().x, box.Centre().y, 0.5f);
    EXPECT_FALSE(view.ContainsPoint(centre));
    EXPECT_FALSE(view.OverlapsBox(box));
    view.AddEmote(K("red"), 0);
    EXPECT_TRUE(view.ContainsPoint(centre));
    // A corner with z exactly 1.0, on the bound in all three axes.
    EXPECT_TRUE(view.ContainsPoint(Vec3(box.min.x, box.max.y, 1.0f))) << "the bounds are inside";
    EXPECT_FALSE(view.ContainsPoint(Vec3(centre.x, centre.y, 1.5f))) << "behind the far plane";
    EXPECT_FALSE(view.ContainsPoint(Vec3(box.max.x + 1.0f, centre.y, 0.5f)));
    // This box begins where the view's box ends, so the two share a single corner point.
    EXPECT_TRUE(view.OverlapsBox(xGeometry::eBox3(box.max, box.max + Vec3(5.0f, 5.0f, 5.0f)))) << "touching counts";
    // Moved by its own width and one more, the box leaves a gap of 1 along x.
    EXPECT_FALSE(view.OverlapsBox(box.Translated(Vec3(box.max.x - box.min.x + 1.0f, 0.0f, 0.0f))));
}

}  // namespace
