#pragma once
// A fixture for placing buildings: the buildings fixture with the ground dummy, a flat 64 × 64
// land of 1-unit cells at height 2 with its mesh, and definitions of
//   "site"          a building whose build area is 2 × 2 half extents, with health and a nationality
//   "special_site"  the same with the flag "need_special_zone" and the class "stall"
//   "workshop"      a structure whose placer puts a plank of level 0, one of level 1, a scaffold and
//                   a static piece, with a behaviour-less mind of nothing but health and a nationality
//   "foot"          a unit (class "unit") with a nationality and a body volume.
// Helpers put units and buildings of a kingdom at a point.
#include <string>

#include "BuildingFixture.h"
#include "Game/Buildings/GroundDummy.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Land.h"

namespace BuildingsTest {

class PlacementFixture : public BuildingFixture {
protected:
    static constexpr float GROUND = 2.0f;
    static constexpr int LAND_NODES = 64;

    void SetUp() override {
        BuildingFixture::SetUp();
        Define(Game::GROUND_DUMMY, "{}");
        const std::string area = R"({zones {zone "build_area" {obstacle} {area obb2 {center 0 0} {extent 2 2} {axis 1 0} {rotate}}}})";
        Define("site", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0}}}})" + area);
        Define("special_site", R"({flags "need_special_zone"} {extenders {"building"} {"entitynationality"} {"entityclasses" "stall"}})" +
                                   area);
        Define("plank", R"({extenders {"buildingpiece"}} {zones {zone "plank_area" {area circle {center 0 0} {radius 1}}}})");
        Define("plank_l1", R"({extenders {"buildingpiece"}})");
        Define("scaffold_plank", R"({extenders {"buildingpiece"}})");
        Define("stone", R"({extenders {"buildingpiece" {static}}})");
        Define("workshop", R"({extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0}}}}
                              {skeleton {bone "root" {bone "p0" {at 1 0 0}} {bone "p1" {at 0 1 0}} {bone "p2" {at -1 0 0}}
                                                     {bone "p3" {at 0 -1 0}}}}
                              {placer {structure} {place "p0" "plank"} {place "p1" "plank_l1"} {place "p2" "scaffold_plank"}
                                                  {place "p3" "stone"}})" + area);
        Define("foot", R"({extenders {"entitynationality"} {"entityclasses" "unit"}}
                          {volumes {volume "body" {attributes select} {box 0.4 0.4 0.9} {at 0 0 0.9}}})");
        FlatLand(GROUND);
    }

    // The placing tunables a test changed go back to their defaults, as a console change would
    // (their multiplayer guard hears it).
    void TearDown() override {
        for (const char* name : {"zqShowDebugBSPF", "zqBSPFRepitionCount", "zqBSPFCellSize", "zqBSPFRandomParts",
                                 "zqBuildingsDistance", "zqShowBuildingConditionFailReason", "zqGrassRemoveAreaScale",
                                 "zqGrassRemoveProb"})
            if (xSet::eAbstract* variable = xSet::Find(name)) variable->SetText(variable->DefaultText());
        BuildingFixture::TearDown();
    }

    // The land: LAND_NODES × LAND_NODES nodes one unit apart at the height, its mesh made from it.
    static xScene::xLand::eLand& FlatLand(float height) {
        xScene::xLand::eLand& land = *xScene::xLand::eLand::Get();
        land.Heightmap().Resize(LAND_NODES, LAND_NODES, 1.0f);
        for (int j = 0; j < LAND_NODES; ++j)
            for (int i = 0; i < LAND_NODES; ++i) land.Heightmap().SetNodeAltitude(i, j, height);
        land.Mesh().Build(land.Heightmap());
        return land;
    }

    static xEntity::eEntity* At(const char* definition, const char* kingdom, Vec3 at) {
        return Place(definition, kingdom, at);
    }
};

}  // namespace BuildingsTest
