#pragma once
// The minimap over the main game window's sample layout: "PANEL_minimap" at (824, 568), 200 x 200,
// so the drawn area is (834, 578) to (1014, 758); a map of 200 x 200 from (0, 0), so one world
// unit is 0.9 pixels. "red" (the player's) is red, "blue" is blue. A fog that hides everything east
// of x = 100 while it is on can be put in place of the scene's.
#include <vector>

#include "Game/Flags/FlagView.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "Game/guiInterfacesImpl/RenderCache.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"

namespace MinimapTest {

class EastFog : public xScene::xFog::eFog {
public:
    bool IsPointFogged(const Vec3& point) const override { return m_enabled && point.x > 100.0f; }
    bool IsEntityVisible(xEntity::eEntity* entity) override { return !IsPointFogged(entity->Position()); }
};

class MinimapFixture : public MainGameWindowTest::LordsFixture {
protected:
    static constexpr float LEFT = 834.0f;
    static constexpr float TOP = 578.0f;
    static constexpr float SIDE = 180.0f;

    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterFlags();
        m_fogCreate = xScene::xFog::eFog::static_info.create;
        Game::Minimap::ResetForTests();
        OpenMap();
        Define("flag_marker", R"({extenders {"entitynationality"} {"flagview"}})");
        ASSERT_TRUE(Window().OpenInGame());
    }
    void TearDown() override {
        Game::Minimap::ResetForTests();
        xScene::xFog::eFog::static_info.create = m_fogCreate;
        LordsFixture::TearDown();
    }
    // A new scene (with the east fog when asked) of the two kingdoms and their colours.
    void OpenMap(bool eastFog = false) {
        if (eastFog) xScene::xFog::eFog::static_info.create = [] { return static_cast<xScene::eExtender*>(new EastFog); };
        xScene::Close();
        new xScene::eScene(true);
        xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 200.0f, 200.0f);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::Kingdoms::Get()->FindKingdom(red)->SetColor(0xFFFF0000u);
        Game::Kingdoms::Get()->FindKingdom(blue)->SetColor(0xFF0000FFu);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        Map().ResetColorizer();
    }
    static Game::Minimap& Map() { return Game::Minimap::Instance(); }
    static Game::GUI_ZOR_Render& Render() { return Game::GUI_ZOR_Render::Instance(); }
    // The quads of one drawing of the minimap.
    static std::vector<GUI::Quad> Draw() {
        Game::RenderCache& cache = *Render().GetRenderCache();
        cache.Clear();
        Map().Draw(Render());
        std::vector<GUI::Quad> quads;
        for (int i = 0; i < cache.GetEntryCount(); ++i)
            for (const GUI::Quad& quad : cache.GetEntry(i).quads) quads.push_back(quad);
        cache.Clear();
        return quads;
    }
    // The drawn quad whose top-left corner is there, or null.
    static const GUI::Quad* QuadAt(const std::vector<GUI::Quad>& quads, float x, float y) {
        for (const GUI::Quad& quad : quads)
            if (quad.vertices[0].x == x && quad.vertices[0].y == y) return &quad;
        return nullptr;
    }

private:
    xScene::eExtender* (*m_fogCreate)() = nullptr;
};

}  // namespace MinimapTest
