#pragma once
// The fixture of the casting tests: the death tests' scene (kingdoms "red" and "blue", enemies)
// with "green" red's ally, the magic, the fog of war, the path network and the entity selection registered, in game
// mode with the game's selection control current. Units ("soldier", and "soldier_inside" in a building) have a role-playing module
// whose defence a test sets, a grave, a still mover and a log of notifications 69 and 76; "bank" is
// a finished building with a cash machine, "keep" a castle with the kingdom's treasury as its
// machine. A caster aims where the test says. Helpers fill the spell table from spell elements.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Game/Death/DeathFixture.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Magic/MagicCursor.h"
#include "Game/Magic/RegisterMagic.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCaster.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/Spells.h"
#include "support/NamedMemoryStream.h"
#include "txml/Document.h"
#include "engine/pather/RegisterPather.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/SceneControl.h"

namespace MagicTest {

// A role-playing module whose defence (every kind) the test sets.
class DefenceModule : public WorldModelTest::FixedModule {
public:
    static constexpr const char* NAME = "defence_rpgmodule";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new DefenceModule; }
    float GetDefence(int) const override { return defence; }
    static inline float defence = 0.0f;
};

// A caster of a kingdom that aims where the test puts its cursor.
class TestCaster : public Game::Magic::SpellCaster {
public:
    explicit TestCaster(const char* kingdom, int value = 0) : m_kingdom(eTag(kingdom)) { m_castValue = value; }
    Game::KingdomDescriptor GetCasterKingdom() const override { return m_kingdom; }
    std::array<float, 4> GetCastPoint() const override { return {cursor.x, cursor.y, cursor.z, 0.0f}; }
    Vec3 cursor;

private:
    Game::KingdomDescriptor m_kingdom;
};

class CastFixture : public DeathTest::DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        Game::RegisterFogOfWar();
        Game::RegisterEntitySelect();
        Game::RegisterMagic();
        xPather::RegisterPather();
        Utility::RegisterEntityExtender<DefenceModule>();
        WorldModelTest::NotifyLog::Codes() = {Game::Death::NC_HURT, Game::Death::NC_KILLED};
        DefenceModule::defence = 0.0f;
        OpenScene();
        AddKingdoms({"red", "blue", "green"});
        Diplomacy().SetRelation(K("red"), K("blue"), Game::Diplomacy::ENEMY);
        Diplomacy().SetRelation(K("red"), K("green"), Game::Diplomacy::ALLY);
        Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
        GameMode(true);
        ASSERT_NE(xSceneControl::Current(Game::GameEntitySelectionControl::NAME), nullptr);
        Game::Magic::ResetMagicCursor();
        xUi::xCursor::Reset();
        Define("hit_fx", "{radius 0.1}");
        Define("soldier", std::string(DeathTest::UNIT_PARTS) + R"({extenders {"entitynationality"} {"entityclasses" "unit"}
            {"health" {value_new {max 100.0}}} {"unit"} {"defence_rpgmodule"} {"still_mover"}
            {"ideath.unitdeath" {grave_name "grave_hero"}} {"notify_log"}})");
        Define("soldier_inside", std::string(DeathTest::UNIT_PARTS) + R"({extenders {"entitynationality"} {"entityclasses" "unit"}
            {"health" {value_new {max 100.0}}} {"unit" {in_building true}} {"defence_rpgmodule"} {"still_mover"}
            {"ideath.unitdeath"} {"notify_log"}})");
        Define("bank", R"({extenders {"building" {cashmachine {base}}} {"entitynationality"} {"entityclasses" "building"}
            {"ideath.buildingdeath"} {"health" {value_new {max 100.0} {current 100.0}}}}
            {skeleton {bone "root"}})");
        Define("keep", R"({extenders {"building" {castlecashmachine {base}}} {"entitynationality"}
            {"entityclasses" "building" "castle"} {"ideath.buildingdeath"} {"health" {value_new {max 100.0} {current 100.0}}}}
            {skeleton {bone "root"}})");
    }
    void TearDown() override {
        xSceneControl::DestroyControls();
        Game::Magic::ResetSpells();
        Game::Magic::ResetMagicCursor();
        xUi::xCursor::Reset();
        DeathFixture::TearDown();
    }

    // Appends the spell elements to the table; answers the first.
    static const Game::Magic::Spell& AddSpells(const std::string& elements) {
        const int first = Game::Magic::GetSpells().Size();
        TestSupport::NamedMemoryStream stream("<Magic><spells>" + elements + "</spells></Magic>", "spells.xml");
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
        Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
        return Game::Magic::GetSpells()[first];
    }
    // One spell: its name, target kind, area and price, then blocks and other elements.
    static const Game::Magic::Spell& AddSpell(const char* name, const char* target, float area, int cost,
                                              const std::string& rest = "") {
        return AddSpells("<Spell><s_name>" + std::string(name) + "</s_name><i_cost_money>" + std::to_string(cost) +
                         "</i_cost_money><conditions><s_target>" + target + "</s_target><f_area>" + std::to_string(area) +
                         "</f_area></conditions>" + rest + "</Spell>");
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    static Game::Magic::SpellCastContext Context(const char* kingdom, std::initializer_list<xEntity::eEntity*> targets,
                                                 Vec3 point = {}) {
        Game::Magic::SpellCastContext context(K(kingdom), 0, point);
        for (xEntity::eEntity* target : targets) context.AddTarget(target);
        return context;
    }
    static float HealthOf(const xEntity::eEntity* entity) { return Game::GetHealthExtender(entity)->GetValue(); }
};

}  // namespace MagicTest
