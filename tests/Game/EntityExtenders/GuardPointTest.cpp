// Guard points: the patrol ring and its turn, the radius drawn from the synchronised generator,
// the guards' list, the editor's and the loader's limits on the radii, the saved form and the
// debug drawing.
#include "Game/EntityExtenders/GuardPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/DebugDraw.h"

namespace {

using Game::GuardPoint;

class GuardPointTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The generator is shared by the whole process. The reset and the fixed state make the
        // radii the same in each run, whichever tests ran before.
        xRnd::Reset();
        xRnd::synced.SetState(20240601);
        // Gives no radii, so the guard point starts with its defaults, 5 for the zone and 10 for
        // the guard ring.
        Define("tower", "{skeleton {bone \"root\"}} {extenders {\"guard_point\"}}");
        Define("guard", "{skeleton {bone \"root\"}}");
        tower = Spawn("tower");
        // A centre away from the origin shows that the points are placed around the tower;
        // RadiusOf repeats these coordinates and has to change with them.
        const Vec3 at{10.0f, 20.0f, 0.0f};
        tower->SetPlacement(&at, nullptr);
        point = GuardPoint::FromEntity(tower);
        ASSERT_NE(point, nullptr);
    }
    void TearDown() override {
        // Leaves no fixed generator state behind for the tests that follow.
        xRnd::Reset();
        UnitFixture::TearDown();
    }
    // The radius of a request's points around the tower (all three share it).
    float RadiusOf(const std::array<Vec2, 3>& points) const {
        // Takes the distance of the first point as the radius and holds all three to it within
        // 1e-4.
        const float radius = std::hypot(points[0].x - 10.0f, points[0].y - 20.0f);
        for (const Vec2& p : points) EXPECT_NEAR(std::hypot(p.x - 10.0f, p.y - 20.0f), radius, 1e-4f);
        return radius;
    }

    // An id as the saved form writes it: "0x0012".
    static std::string HexId(const xEntity::eEntity* entity) {
        // Room for "0x", up to five digits and the terminator. The format pads to four digits, and
        // snprintf would cut a longer id short.
        char text[8];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->ActorId()));
        return text;
    }

    xEntity::eEntity* tower = nullptr;
    GuardPoint* point = nullptr;
};

TEST_F(GuardPointTest, RadiiFiveAndTenDrawWholeMetresInTheRingAndTheRingTurns144DegreesARequest) {
    std::set<int> radii;
    // Many requests, so that each of the five possible radii turns up. With the fixed state the
    // outcome does not vary from run to run.
    for (int request = 0; request < 200; ++request) {
        const float start = point->startangle;
        const uint32_t draws = xRnd::synced.Counter();
        const auto points = point->GetPatrolPoints();
        // Other code takes its numbers from the same generator, so a second draw here would shift
        // everything drawn afterwards.
        EXPECT_EQ(xRnd::synced.Counter(), draws + 1) << "one draw of the synchronised generator";
        const float radius = RadiusOf(points);
        EXPECT_GE(radius, 5.0f - 1e-4f);
        EXPECT_LT(radius, 10.0f);
        // Rounds because the distance is worked out again from float coordinates: a radius of 7
        // may come back as 6.99999.
        radii.insert(static_cast<int>(std::lround(radius)));
        // The first point lies at the start angle, the others 120 degrees on.
        const float angle = start * 0.017453292f;
        EXPECT_NEAR(points[0].x, 10.0f + radius * std::cos(angle), 1e-3f);
        EXPECT_NEAR(points[0].y, 20.0f + radius * std::sin(angle), 1e-3f);
        // Adding 360 keeps the difference positive when the angle has wrapped: from 288 the next
        // start is 72, and 72 - 288 + 360 is 144.
        EXPECT_NEAR(std::fmod(point->startangle - start + 360.0f, 360.0f), 144.0f, 1e-3f);
    }
    // The inner radius can be drawn and the outer one cannot: 5 to 10 gives 5, 6, 7, 8 and 9.
    EXPECT_EQ(radii, (std::set<int>{5, 6, 7, 8, 9}));
    point->startangle = 300.0f;
    point->GetPatrolPoints();
    // 300 + 144 is 444, which wraps to 84.
    EXPECT_FLOAT_EQ(point->startangle, 84.0f);
}

TEST_F(GuardPointTest, ARingUnderAMetreWideDrawsNothingAndUsesTheZoneRadius) {
    // Scripts write the radii directly, past the editor's limits.
    struct Case {
        float zone, guard;
    };
    // The widths are 0.9, 0, -5 and not a number. The last fails every comparison, so the test for
    // a wide enough ring has to send it to the zone radius as well.
    for (const Case c : {Case{5.0f, 5.9f}, Case{5.0f, 5.0f}, Case{8.0f, 3.0f}, Case{5.0f, std::nanf("")}}) {
        SCOPED_TRACE(std::to_string(c.zone) + " " + std::to_string(c.guard));
        point->zoneradius = c.zone;
        point->guardradius = c.guard;
        const uint32_t draws = xRnd::synced.Counter();
        const auto points = point->GetPatrolPoints();
        // The counter must stand still: drawing a number and throwing it away would still move the
        // shared generator.
        EXPECT_EQ(xRnd::synced.Counter(), draws);
        EXPECT_NEAR(RadiusOf(points), c.zone, 1e-4f);
    }
}

TEST_F(GuardPointTest, AGuardIsListedOnceAndAStrangerIsNotRemoved) {
    xEntity::eEntity* first = Spawn("guard");
    xEntity::eEntity* second = Spawn("guard");
    point->AddGuard(first);
    point->AddGuard(first);
    // A null is ignored, and so is the repeated first guard, so four calls leave two entries.
    point->AddGuard(nullptr);
    point->AddGuard(second);
    EXPECT_EQ(point->Guards().size(), 2u);
    EXPECT_TRUE(point->HasGuard(first->Id()));

    xDebug::eCapture reports;
    // The tower was never added as a guard, so its id is a stranger's: the list stays as it was
    // and a warning tells of it.
    point->RemoveGuard(tower->Id());
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Is not removed guard.");
    EXPECT_EQ(point->Guards().size(), 2u);
    point->RemoveGuard(first->Id());
    EXPECT_FALSE(point->HasGuard(first->Id()));
    EXPECT_TRUE(point->HasGuard(second->Id()));
}

TEST_F(GuardPointTest, TheEditorKeepsTheRadiiApart) {
    struct Case {
        const char* parameter;
        float value;
        float zone, guard;  // after the edit
        const char* warning;
    };
    // The rows run in order on one point, so each starts from the radii the one before left. With
    // a guard radius of 10 the zone may reach 5, so 5.5 is refused and 2.0 is taken. The guard
    // radius then needs 2 + 5 = 7, so 6.9 is refused and 7.0 is just accepted.
    const Case cases[] = {
        {"zone radius", 0.5f, 5.0f, 10.0f, "Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - 5m)"},
        {"zone radius", 5.5f, 5.0f, 10.0f, "Invalid radius, uses: (radius >= 1.0fm and radius <= guard radius - 5m)"},
        {"zone radius", 2.0f, 2.0f, 10.0f, nullptr},
        {"guard radius", 6.9f, 2.0f, 10.0f, "Invalid radius, uses: (radius >= zone radius + 5m)"},
        {"guard radius", 7.0f, 2.0f, 7.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.value));
        xDebug::eCapture reports;
        // The edit counts as done even when the value is refused, so the refusal is looked for in
        // the radii and the warnings.
        ASSERT_TRUE(xDda::EditValue(*point, xDda::MakePath({c.parameter}), xDda::eValue::Of(c.value)));
        EXPECT_FLOAT_EQ(point->zoneradius, c.zone);
        EXPECT_FLOAT_EQ(point->guardradius, c.guard);
        if (c.warning) {
            ASSERT_EQ(reports.Warnings().size(), 1u);
            EXPECT_EQ(reports.Warnings()[0].text, c.warning);
        } else {
            EXPECT_TRUE(reports.Reports().empty());
        }
    }
    point->AddGuard(Spawn("guard"));
    const xDda::ePage page = xDda::ShowPage(*point);
    const xDda::ePageRow* count = page.Find(xDda::MakePath({"guards", "count"}));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value, xDda::eValue::Of(1));
}

TEST_F(GuardPointTest, TheSavedFormKeepsTheTurnAndTheLivingGuards) {
    xEntity::eEntity* stays = Spawn("guard");
    xEntity::eEntity* leaves = Spawn("guard");
    point->AddGuard(leaves);
    point->AddGuard(stays);
    // One request turns the ring from 0 to 144 degrees, which gives the saved form an angle that
    // differs from the definition.
    point->GetPatrolPoints();
    // The guard goes before the store, so its id must be missing from the text while the one added
    // after it is kept.
    xEntity::Delete(leaves, xEntity::DM_DEFAULT);
    std::string text;
    EXPECT_TRUE(RoundTrip(*point, PrototypeOf<GuardPoint>("tower"), &text));
    EXPECT_EQ(text.find(HexId(leaves)), std::string::npos) << text;
    EXPECT_NE(text.find(HexId(stays)), std::string::npos) << text;
    EXPECT_NE(text.find("{startangle 144.0}"), std::string::npos) << text;

    GuardPoint loaded;
    xDebug::eCapture reports;
    // 0x0fff is the id of no entity here. It is reported once, and the entry stays empty and is
    // not dropped, so the list still has two.
    LoadInto(loaded, "{guards " + HexId(stays) + " 0x0fff} {startangle 144.0}");
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, "Guard entity not found!");
    ASSERT_EQ(loaded.Guards().size(), 2u) << "the missing guard keeps an empty entry";
    EXPECT_EQ(loaded.Guards()[1].Get(), nullptr);
    EXPECT_TRUE(loaded.HasGuard(stays->Id()));
    EXPECT_FLOAT_EQ(loaded.startangle, 144.0f);
}

TEST_F(GuardPointTest, LoadingRefusesRadiiTooCloseWithTheirWarnings) {
    GuardPoint loaded;
    xDebug::eCapture reports;
    // The zone radius comes first: 0.5 is under 1, so the 5 stays. The guard radius is then held
    // against that 5 and not the refused 0.5; 7 is less than 5 + 5, so the 10 stays too.
    LoadInto(loaded, "{zoneradius 0.5} {guardradius 7.0}");
    EXPECT_FLOAT_EQ(loaded.zoneradius, 5.0f);
    EXPECT_FLOAT_EQ(loaded.guardradius, 10.0f);
    EXPECT_EQ(reports.Texts(),
              (std::vector<std::string>{"Uses (minRadius >= 1.0fm).", "Invalid radius, uses: (guardradius >= zoneradius + 5m)"}));
}

TEST_F(GuardPointTest, ASavedGameGivesBackTheRadiiAScriptSet) {
    // A mission script sets radii closer than the editor allows; the game saved with them reads
    // them back as they were, without a word.
    point->zoneradius = 4.0f;
    // The gap of 4 is under the 5 the editor asks for, so a load that applied the editor's limits
    // would warn and lose these values.
    point->guardradius = 8.0f;
    const std::string text = StoreOf(*point, PrototypeOf<GuardPoint>("tower"));
    GuardPoint loaded;
    // Made from the same prototype the text was stored against, since the text holds the
    // differences from it.
    loaded.MakeInstance(PrototypeOf<GuardPoint>("tower"), 0);
    xDebug::eCapture reports;
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/test.sav");
    // Strict walks are set on both readers in this test, as the texts stand for saved games.
    reader.StrictWalks(true);
    loaded.Load(reader);
    EXPECT_FLOAT_EQ(loaded.zoneradius, 4.0f);
    EXPECT_FLOAT_EQ(loaded.guardradius, 8.0f);
    EXPECT_TRUE(reports.Reports().empty()) << reports.Texts().front();
    // Storing the loaded point gives the same text again, so nothing was changed or lost on the
    // way.
    EXPECT_EQ(StoreOf(loaded, PrototypeOf<GuardPoint>("tower")), text);

    // So is a radius below 0, which a script may give; one longer than the world is wide is
    // damage, refused naming the item.
    for (const auto& [radius, read] : {std::pair{"{zoneradius -1.0}", true}, std::pair{"{guardradius 2097152.0}", true},
                                       std::pair{"{zoneradius -2097153.0}", false}, std::pair{"{guardradius 1e30}", false},
                                       std::pair{"{guardradius inf}", false}}) {
        // The limit is on the size of the number, whatever its sign, and 2097152 itself is still
        // read: -2097153 is one past it and is refused, as is infinity.
        auto other = xIo::xSdl::eReader::FromText(radius, "@/saves/test.sav");
        other.StrictWalks(true);
        if (read) EXPECT_NO_THROW(loaded.Load(other)) << radius;
        else EXPECT_THROW(loaded.Load(other), xIo::xSdl::EFormat) << radius;
    }
}

TEST_F(GuardPointTest, DebugInfoDrawsBothRingsWhenPainted) {
    // The log is shared, so drawings left by earlier tests are dropped before counting.
    xHelper::ClearDebugDrawLog();
    xEntity::eNotify(xEntity::NC_Paint::ID).Send(tower);
    EXPECT_TRUE(xHelper::DebugDrawLog().empty());
    ASSERT_TRUE(xDda::EditValue(*point, xDda::MakePath({"debug info"}), xDda::eValue::Of(true)));
    // The message goes to the tower, and the guard point hears it as one of its extenders. The
    // same message drew nothing while debug info was off.
    xEntity::eNotify(xEntity::NC_Paint::ID).Send(tower);
    ASSERT_EQ(xHelper::DebugDrawLog().size(), 2u);
    // The zone ring is drawn first, with the default radius of 5, and the guard ring with 10 after
    // it; the order matters because the log is read by index.
    EXPECT_NE(xHelper::DebugDrawLog()[0].find(" 5.0 ffffff00 3.0"), std::string::npos) << xHelper::DebugDrawLog()[0];
    EXPECT_NE(xHelper::DebugDrawLog()[1].find(" 10.0 ff000000 3.0"), std::string::npos) << xHelper::DebugDrawLog()[1];
}

}  // namespace
