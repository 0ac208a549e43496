// The collision filter: pieces that touched while intact pass through each other; a unit and a
// piece collide; the scene makes the game's processor.
#include "Game/Buildings/ZQCollisionProcessor.h"

#include <gtest/gtest.h>

#include "PieceFixture.h"
#include "engine/entity/Notify.h"

namespace {

class ZQCollisionProcessorTest : public BuildingsTest::PieceFixture {};

TEST_F(ZQCollisionProcessorTest, PiecesThatTouchedPassThroughEachOtherAndUnitsCollide) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    xEntity::eEntity* a = At(keep, "p0");
    xEntity::eEntity* b = At(keep, "p1");
    xEntity::eEntity* c = At(keep, "p2");
    xEntity::eEntity* unit = Spawn("walker");
    // The notification carries b and goes to a, so the touch is recorded on a's side alone.
    xEntity::NC_Overlap(b).Send(a);
    // The unit's touch is sent to a in the same way, yet the cases below still expect the two to
    // collide in either order.
    xEntity::NC_Overlap(unit).Send(a);
    ASSERT_TRUE(PieceOf(a).Overlapped(b->Id()));
    EXPECT_FALSE(PieceOf(b).Overlapped(a->Id())) << "only one of them lists the other";

    // The lookup goes by the engine's base type info, while the result is used as the game's
    // class.
    auto* processor = xScene::eExtender::SE_Get<Game::ZQCollisionProcessor>(xEntity::eCollisionProcessor::static_info);
    ASSERT_NE(processor, nullptr) << "the scene made the game's processor";
    struct Case {
        const char* name;
        xEntity::eEntity* first;
        xEntity::eEntity* second;
        bool ignored;
    };
    // Since a lists b and b does not list a, asking in both orders shows that a listing on either
    // side is enough. The pair of a with itself was sent no overlap, so its true cannot come from
    // the recorded touches.
    const Case cases[] = {
        {"listed by the first", a, b, true},
        {"listed by the second", b, a, true},
        {"pieces that never touched", a, c, false},
        {"a unit and a piece", unit, a, false},
        {"a piece and a unit", a, unit, false},
        {"the engine's own decision", a, a, true},
    };
    for (const Case& k : cases) EXPECT_EQ(processor->IgnoreContact(k.first, k.second), k.ignored) << k.name;
}

TEST_F(ZQCollisionProcessorTest, ABrokenPieceRecordsNoMoreTouches) {
    xEntity::eEntity* keep = Place("keep");
    Quant();
    Blow(keep, 80.0f, Vec3(-100.0f, 0.0f, 0.0f));
    xEntity::eEntity* broken = At(keep, "p0");
    ASSERT_TRUE(PieceOf(broken).IsBroken());
    xEntity::eEntity* intact = At(keep, "p9");
    // Both directions are sent, because a break on either side has to keep the touch out of both
    // lists.
    xEntity::NC_Overlap(broken).Send(intact);
    xEntity::NC_Overlap(intact).Send(broken);
    EXPECT_TRUE(PieceOf(intact).Overlapping().empty());
    EXPECT_TRUE(PieceOf(broken).Overlapping().empty());
}

}  // namespace
