#pragma once
// The fixture of the selection tests: the flag tests' scene (kingdoms red, blue and green; heroes,
// peasants, castles) with the selection registered, red the current player, a mouse, and the
// perspective camera looking down at the middle of a 20 x 20 patch from the south. Helpers give a
// world point's screen point and pick around it.
#include <gtest/gtest.h>

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagsFixture.h"
#include "Game/Utility/SelectionEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/MissionZones.h"
#include "engine/ui/Hid.h"
#include "engine/ui/SceneControl.h"

namespace SelectTest {

constexpr const char* VOLUME = R"({volumes {volume "body" {attributes select} {box 1.0 1.0 1.0} {at 0.0 0.0 1.0}}})";

class SelectFixture : public FlagsTest::FlagsFixture {
protected:
    void SetUp() override {
        FlagsFixture::SetUp();
        Game::RegisterEntitySelect();
        // A scene of its own, made after the flags' and the selection's extenders are registered.
        OpenScene();
        AddKingdoms({"red", "blue", "green"});
        SetWar("red", "blue", 1);
        SetWar("green", "blue", 1);
        SetWar("red", "green", 2);
        Game::EntitySelect::Magnet() = {};
        Game::EntitySelect::Cursor().hovered.Reset();
        Game::EntitySelect::SetMagnetOn(true);
        Players().SetCurrentPlayer(Players().CreatePlayer("player", K("red")));
        mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
        xRender::cameraPerspective.SetView(Vec3(10.0f, -10.0f, 30.0f), Vec3(10.0f, 10.0f, 0.0f), 0.0f, true);
        Define("inn", std::string(VOLUME) + R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building" "tavern"}
            {"health" {value_new {max 1000.0}}} {"ideath.buildingdeath"}})");
        Define("shrine", std::string(VOLUME) + R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building" "temple"}
            {"health" {value_new {max 1000.0}}} {"ideath.buildingdeath"}})");
        Define("chest", std::string(VOLUME) + R"({extenders {"entityclasses" "chest"}})");
        Define("piece", std::string(VOLUME) + R"({extenders {"buildingpiece"}})");
    }
    void TearDown() override {
        xSceneControl::DestroyControls();
        FlagsFixture::TearDown();
    }

    static Vec2 Screen(const Vec3& world) {
        const Vec3 p = xRender::cameraPerspective.Xform(world);
        return {p.x, p.y};
    }
    static Game::EntitySelect::SelectionItem PickAt(const Vec3& world) {
        return Game::EntitySelect::Pick(Game::EntitySelect::BoxAround(Screen(world)), true);
    }
    // The current player becomes one of a kingdom the mission does not hold.
    static void NoCurrentKingdom() { Players().SetCurrentPlayer(Players().CreatePlayer("ghost", K("nowhere"))); }
    static xHelper::eMissionZones& Zones() { return *xHelper::eMissionZones::Get(); }

    xHid::eMouse* mouse = nullptr;
};

}  // namespace SelectTest
