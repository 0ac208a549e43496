// The markers of a flag view and the kingdoms' flag counts.
#include "Game/Flags/FlagsFixture.h"

namespace {

using FlagsTest::FlagsFixture;
using Game::Flags::FlagView;

class FlagViewTest : public FlagsFixture {
protected:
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
    EXPECT_EQ(view.Count(), 8);
    view.AddEmote(K("green"), 3);
    EXPECT_EQ(view.Count(), 8) << "a duplicate in a full view changes nothing";
    view.AddEmote(K("blue"), 0);
    EXPECT_EQ(view.Count(), 8);
    EXPECT_EQ(view.Entry(0).kingdom.GetName(), eTag("blue"));
    EXPECT_EQ(Kingdom("red").GetFlagCount(), 3) << "red's first marker was the oldest";
    view.RemoveEmote(K("green"), Game::Flags::KIND_NONE);
    EXPECT_EQ(view.Count(), 4);
    EXPECT_EQ(Kingdom("green").GetFlagCount(), 0);
    view.AddEmote(Game::KingdomDescriptor(), 0);
    EXPECT_EQ(view.Count(), 5) << "an entry of no kingdom touches no count";
}

TEST_F(FlagViewTest, ActiveChangesAreAnnouncedOnlyWhenTheyChange) {
    FlagView& view = View();
    view.AddEmote(K("red"), 1);
    KingdomsTest::EventRecorder changes{{Game::Flags::EV_VIEW_ENTRY_ACTIVE}};
    view.SetEmoteActive(K("red"), 1, true);
    view.SetEmoteActive(K("red"), 1, false);
    view.SetEmoteActive(K("red"), 1, false);
    EXPECT_EQ(changes.received.size(), 1u);
    EXPECT_FALSE(view.DisplayedEntry().active);
}

TEST_F(FlagViewTest, MarkersAreFullSizeAtTheCameraAndHalfFromFiftyOn) {
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(0.0f) * 2.0f, 128.0f);
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(25.0f) * 2.0f, 96.0f);
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(50.0f) * 2.0f, 64.0f);
    EXPECT_FLOAT_EQ(FlagView::HalfSizeAt(500.0f) * 2.0f, 64.0f);
}

}  // namespace
