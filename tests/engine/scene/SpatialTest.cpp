// Spatial queries over the sample level: the tavern's obstacle "build_area" found by a box over it
// and not by one beside it, masks, ascending ids, moves and deletions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Zones.h"
#include "engine/scene/Spatial.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;
using Entities = std::vector<xEntity::eEntity*>;

class SpatialTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Load("single_missions/sample"));
        scene = xScene::eScene::the;
        tavern = scene->FindEntity(eEntityObjectId(1));
        hero2 = scene->FindEntity(eEntityObjectId(2));
        hero3 = scene->FindEntity(eEntityObjectId(3));
    }
    static Entities Query(const xGeometry::eBoundingObject& shape, unsigned mask, const xEntity::eEntity* excluded = nullptr) {
        return xSpatial::_IntersectMain(shape, mask, excluded);
    }
    static xGeometry::eBoundingObb2 Box(float x, float y, float ex, float ey) {
        return xGeometry::eBoundingObb2(xGeometry::eObb2{{x, y}, Vec2::I, {ex, ey}});
    }
    xScene::eScene* scene = nullptr;
    xEntity::eEntity* tavern = nullptr;
    xEntity::eEntity* hero2 = nullptr;
    xEntity::eEntity* hero3 = nullptr;
};

TEST_F(SpatialTest, ABoxOverTheBuildAreaFindsTheTavernAndOneBesideItDoesNot) {
    const auto* area = xEntity::Zones(tavern)->GetArea(eTag("build_area"));
    ASSERT_NE(area, nullptr);
    // The build area reaches to x = 37; its volume only to 36.
    EXPECT_EQ(Query(Box(36.75f, 32, 0.5f, 0.5f), 128), (Entities{tavern}));
    EXPECT_EQ(Query(Box(36.75f, 32, 0.5f, 0.5f), 1), (Entities{tavern}));
    EXPECT_TRUE(Query(Box(38.0f, 32, 0.5f, 0.5f), 128).empty());
    EXPECT_TRUE(Query(Box(38.0f, 32, 0.5f, 0.5f), 1).empty());
    EXPECT_EQ(Query(*area, 128), (Entities{tavern}));
    // Switching the obstacles off takes the area out.
    xEntity::Zones(tavern)->EnableObstacles(false);
    EXPECT_TRUE(Query(Box(36.75f, 32, 0.5f, 0.5f), 128).empty());
}

TEST_F(SpatialTest, ResultsComeInAscendingIdsEachOnceWithoutTheExcludedOrDeleted) {
    const xGeometry::eBoundingSphere all(xGeometry::eSphere3{{32, 30, 0}, 20});
    EXPECT_EQ(Query(all, 1), (Entities{tavern, hero2, hero3})) << "the sign has no volume";
    EXPECT_EQ(Query(all, 1, hero2), (Entities{tavern, hero3}));
    EXPECT_EQ(Query(all, 128), (Entities{tavern}));
    xEntity::Delete(hero2);
    EXPECT_EQ(Query(all, 1), (Entities{tavern, hero3}));
    scene->Quant(16);  // freed at the end of the quant
    EXPECT_EQ(Query(all, 1), (Entities{tavern, hero3}));
}

TEST_F(SpatialTest, TheStorageFollowsMovesAndNewVolumes) {
    const xGeometry::eBoundingSphere far(xGeometry::eSphere3{{5, 60, 0}, 2});
    EXPECT_TRUE(Query(far, 1).empty());
    const Vec3 there(5, 60, 0);
    hero3->SetPlacement(&there, nullptr);
    EXPECT_EQ(Query(far, 1), (Entities{hero3}));
    xEntity::eEntity* sign = scene->FindEntity(eEntityObjectId(4));
    const xGeometry::eBoundingSphere atSign(xGeometry::eSphere3{sign->Position(), 0.5f});
    EXPECT_EQ(Query(atSign, 1), (Entities{tavern})) << "the sign hangs inside the tavern's volume";
    ASSERT_TRUE(xEntity::VolumeAdd(sign, eTag("board"), {0.3f, 0.1f, 0.3f}, nullptr, {}));
    EXPECT_EQ(Query(atSign, 1), (Entities{tavern, sign}));

    // Every area hit, by entity: the tavern's volume and its obstacle, then the sign's volume.
    std::vector<xSpatial::eStorage::eHit> hits;
    xSpatial::eArea(atSign, 1).Intersect(hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].entity, tavern);
    EXPECT_EQ(hits[0].mask, 1u);
    EXPECT_EQ(hits[1].mask, 129u);
    EXPECT_EQ(hits[2].entity, sign);
    EXPECT_TRUE(hits[2].box.Contains(sign->Position()));
}

TEST_F(SpatialTest, APairWithoutATestIsDecidedByTheBoxesSilently) {
    // A polygon around the tavern against its obstacle (an oriented box) is tested; a polygon
    // against a polygon area would have no test.
    const xGeometry::eBoundingConcave2 shore(xGeometry::eConcave2{{{26, 26}, {40, 26}, {40, 40}}});
    xDebug::eCapture capture;
    EXPECT_EQ(Query(shore, 128), (Entities{tavern}));
    EXPECT_TRUE(capture.Reports().empty());
    Entities found = xSpatial::EntitiesInArea(shore);
    std::erase_if(found, [](const xEntity::eEntity* e) { return e->RawId() == xEntity::xRaw::eId("tavern_piece"); });
    EXPECT_EQ(found, (Entities{tavern, hero2, hero3, scene->FindEntity(eEntityObjectId(4))}))
        << "by position, the border counting (the tavern's pieces aside)";
}

TEST_F(SpatialTest, UnitsOfTheSceneMeetAndPartThroughTheStorage) {
    // The overlap search of a scene entity asks the storage for its candidates: heroes touching
    // only at their boxes' faces meet, and part again when one goes away.
    const Vec3 beside{30.8f, 26.0f, 0.0f};
    hero3->SetPlacement(&beside, nullptr);
    EXPECT_EQ(xEntity::Volumes(hero2)->Touching(), (Entities{hero3}));
    EXPECT_EQ(xEntity::Volumes(hero3)->Touching(), (Entities{hero2}));
    const Vec3 away{50.0f, 50.0f, 0.0f};
    hero3->SetPlacement(&away, nullptr);
    EXPECT_TRUE(xEntity::Volumes(hero2)->Touching().empty());
    EXPECT_TRUE(xEntity::Volumes(hero3)->Touching().empty());
}

TEST_F(SpatialTest, AnEntityPlacedNowhereIsNeverFound) {
    // A fault that places an entity at no number keeps the storage whole; no query meets it.
    const Vec3 nowhere{std::nanf(""), 5.0f, 0.0f};
    hero3->SetPlacement(&nowhere, nullptr);
    EXPECT_EQ(Query(Box(0.0f, 0.0f, 1.0f, 1.0f), 1), Entities{});
    EXPECT_EQ(Query(Box(32.0f, 32.0f, 100.0f, 100.0f), 1), (Entities{tavern, hero2}));
}

TEST_F(SpatialTest, ACrowdedCellKeepsEveryAreaAsTheyComeAndGo) {
    // A cell holds its first few areas apart from the rest: eight areas in one cell, leaving and
    // coming back from either part, are all found, by a query of that cell and by one over the
    // whole field alike.
    const Vec3 spot(101.0f, 101.0f, 0.0f), away(140.0f, 140.0f, 0.0f);
    xEntity::eEntity* sign = scene->FindEntity(eEntityObjectId(4));
    sign->SetPlacement(&spot, nullptr);
    for (const char* name : {"b0", "b1", "b2", "b3", "b4", "b5"})
        ASSERT_TRUE(xEntity::VolumeAdd(sign, eTag(name), {0.2f, 0.2f, 0.2f}, nullptr, {}));
    hero2->SetPlacement(&spot, nullptr);
    hero3->SetPlacement(&spot, nullptr);
    const auto cell = Box(101.0f, 101.0f, 0.5f, 0.5f);
    const auto field = Box(32.0f, 32.0f, 1.0e5f, 1.0e5f);  // over more cells than were made
    const auto hits = [&](const xGeometry::eBoundingObject& shape) {
        std::vector<xSpatial::eStorage::eHit> found;
        xSpatial::eArea(shape, 1).Intersect(found);
        std::erase_if(found, [&](const auto& hit) { return hit.entity == tavern || std::fabs(hit.box.min.x - 100.8f) > 1.0f; });
        return found.size();
    };
    const struct {
        const char* when;
        xEntity::eEntity* mover;
        const Vec3* to;
        Entities found;
        std::size_t areas;
    } steps[] = {
        {"all in", nullptr, nullptr, {hero2, hero3, sign}, 8},
        {"a late comer leaves", hero2, &away, {hero3, sign}, 7},
        {"the first comers leave", sign, &away, {hero3}, 1},
        {"they come back", sign, &spot, {hero3, sign}, 7},
        {"the late comer comes back", hero2, &spot, {hero2, hero3, sign}, 8},
        {"one goes for good", hero3, nullptr, {hero2, sign}, 7},
    };
    for (const auto& step : steps) {
        if (step.mover && step.to) step.mover->SetPlacement(step.to, nullptr);
        if (step.mover && !step.to) {
            xEntity::Delete(step.mover);
            scene->Quant(16);
        }
        EXPECT_EQ(Query(cell, 1), step.found) << step.when;
        EXPECT_EQ(hits(cell), step.areas) << step.when;
        EXPECT_EQ(hits(field), step.areas) << step.when << ", over the whole field";
    }
}

TEST_F(SpatialTest, EntitiesAroundAPointFollowPlacementsAndDeletionsWhetherTheyHaveAreasOrNot) {
    const auto around = [&](const Vec3& centre, float reach) {
        Entities found;
        scene->Spatial().EntitiesAround(centre, reach, found);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->ActorId() < b->ActorId(); });
        return found;
    };
    const Vec3 far(200.0f, 200.0f, 0.0f), rim(205.0f, 196.0f, 3.0f);
    EXPECT_TRUE(around(far, 5.0f).empty());
    hero2->SetPlacement(&far, nullptr);
    xEntity::eEntity* sign = scene->FindEntity(eEntityObjectId(4));
    sign->SetPlacement(&rim, nullptr);
    EXPECT_EQ(around(far, 5.0f), (Entities{hero2, sign})) << "the rim is inside; the sign has no area; heights do not count";
    EXPECT_EQ(around(far, 4.99f), (Entities{hero2}));
    xEntity::Delete(hero2);
    EXPECT_EQ(around(far, 5.0f), (Entities{sign}));
    scene->Quant(16);
    EXPECT_EQ(around(far, 5.0f), (Entities{sign}));

    Entities live;
    for (xEntity::eEntity* e : scene->World().Entities())
        if (e && e->Spawned() && !e->Deleted()) live.push_back(e);
    std::sort(live.begin(), live.end(), [](auto* a, auto* b) { return a->ActorId() < b->ActorId(); });
    EXPECT_EQ(around(far, std::numeric_limits<float>::infinity()), live) << "an endless reach finds every spawned entity";
    EXPECT_EQ(static_cast<std::size_t>(scene->Spatial().PositionCount()), live.size());
    EXPECT_TRUE(around(far, -1.0f).empty());
    EXPECT_TRUE(around(far, std::nanf("")).empty());
    EXPECT_TRUE(around(Vec3(std::nanf(""), 0.0f, 0.0f), 1000.0f).empty());
}

TEST_F(SpatialTest, EntitiesAroundWithPositionsHandEachEntitysOwnPositionAndIdAfterEveryKindOfMove) {
    // What a caller tests instead of reading the entity must be the entity's own, exactly.
    const auto expectOwn = [&](const char* when) {
        std::vector<xSpatial::eStorage::ePoint> points;
        Entities entities;
        scene->Spatial().EntitiesAround(Vec3(32.0f, 32.0f, 0.0f), 100.0f, points);
        scene->Spatial().EntitiesAround(Vec3(32.0f, 32.0f, 0.0f), 100.0f, entities);
        ASSERT_EQ(points.size(), entities.size()) << when;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].entity, entities[i]) << when << ": the same entities in the same order";
            const Vec3& at = points[i].entity->Position();
            EXPECT_TRUE(points[i].at.x == at.x && points[i].at.y == at.y && points[i].at.z == at.z) << when << ", " << i;
            EXPECT_EQ(points[i].id, points[i].entity->Id().Value()) << when;
        }
    };
    expectOwn("loaded");
    const struct {
        const char* when;
        Vec3 to;
    } moves[] = {
        {"within its cell", Vec3(33.25f, 31.5f, 0.0f)},
        {"up only", Vec3(33.25f, 31.5f, 7.5f)},
        {"across cells", Vec3(60.125f, 2.0f, 1.0f)},
        {"back", Vec3(32.0f, 30.0f, 0.0f)},
    };
    for (const auto& move : moves) {
        hero2->SetPlacement(&move.to, nullptr);
        hero3->SetPlacement(&move.to, nullptr);  // two on one spot
        expectOwn(move.when);
    }
    xEntity::Delete(hero3);
    expectOwn("a deletion");
}

}  // namespace
