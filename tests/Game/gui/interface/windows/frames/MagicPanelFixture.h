/*
 * Builds the state that the magic panel's tests start from, on top of the lords fixture. The
 * set-up registers the magic parts, replaces the scene, puts the kingdoms and a current player
 * into it, and loads the spell table before filling the player's spell book. Time is the shared
 * quant clock, which the tests move by hand, so a cool-down gets exactly as far as a test says.
 * The gradient, the spell table and the clock outlive a single test, so the tear-down resets them
 * before the base class removes the rest.
 */
#pragma once
// The main game window over a scene with the spells' cool-downs, the spell table "bolt" and
// "hail" (100 gold each, 10 s), the artefacts "orb" and "crown" (special, 20 s shared) and
// "plain" (no icon), red's player holding all five; the console gradient emptied.
#include <string>

#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanelGradient.h"
#include "engine/core/QuantClock.h"
#include "support/NamedMemoryStream.h"
#include "txml/Document.h"

namespace MainGameWindowTest {

class MagicPanelFixture : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterMagic();
        Game::RegisterFogOfWar();
        Game::RegisterEntitySelect();
        // A scene again, now with the magic scene extenders.
        xScene::Close();
        // The registrations above must come before this line for the scene to be created with
        // their extenders. The kingdoms, the player and the gold are then set up again for the new
        // scene.
        new xScene::eScene(true);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        LoadSpells(R"(<Magic><spells>
            <Spell><s_name>bolt</s_name><s_icon>bolt</s_icon><i_cost_money>100</i_cost_money>
                   <conditions><s_target>any</s_target><f_culldownTime>10</f_culldownTime></conditions></Spell>
            <Spell><s_name>hail</s_name><s_icon>hail</s_icon><i_cost_money>100</i_cost_money>
                   <conditions><s_target>any</s_target><f_culldownTime>10</f_culldownTime></conditions></Spell>
            <Spell><s_name>orb</s_name><s_icon>orb</s_icon><i_cost_money>50</i_cost_money><b_special>true</b_special>
                   <conditions><s_target>any</s_target><f_culldownTime>20</f_culldownTime></conditions></Spell>
            <Spell><s_name>crown</s_name><s_icon>crown</s_icon><b_special>true</b_special><b_instant>true</b_instant>
                   <conditions><s_target>any</s_target><f_culldownTime>20</f_culldownTime></conditions></Spell>
            <Spell><s_name>plain</s_name><i_cost_money>10</i_cost_money></Spell>
        </spells></Magic>)");
        // The book belongs to the current player, so a player must have been made current before
        // this line.
        Game::Magic::SpellBook& book = Game::PlayerManager::Get()->GetCurrentPlayer()->GetSpellBook();
        for (const char* spell : {"bolt", "hail", "orb", "crown", "plain"}) book.AddSpell(eTag(spell));
        Game::Ui::MagicPanelGradient::Instance().Clear();
        // Cool-downs are measured against this clock. One started at 1000 and followed by
        // Wait(5000) is read at 6000, which is half of a 10 s cool-down.
        eQuantImpl::current = 1000;
    }
    void TearDown() override {
        Game::Ui::MagicPanelGradient::Instance().Clear();
        Game::Magic::GetSpells().Clear();
        eQuantImpl::current = 0;
        LordsFixture::TearDown();
    }
    // The table is cleared before loading, so a second call replaces the spells and does not add
    // to them.
    static void LoadSpells(const std::string& xml) {
        TestSupport::NamedMemoryStream stream(xml, "spells.xml");
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        Game::Magic::GetSpells().Clear();
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
    }
    static Game::Ui::MagicPanel& Panel() { return Window().GetMagicPanel(); }
    // Moves the clock and nothing else. A test must refresh the panel or send its step event
    // before the controls show the new time.
    static void Wait(unsigned ms) { eQuantImpl::current += ms; }
};

}  // namespace MainGameWindowTest
