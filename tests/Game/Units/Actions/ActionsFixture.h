#pragma once
// The fixture of the unit action tests: the fighting fixture with kingdoms "red" and "blue" at war,
// the action manager registered, a small actions data base and soldiers that carry an action
// manager, a nationality, an inventory and 50 mana.
//   "slash"     melee attack, no animation, 3 s cool-down, 10 mana
//   "swing"     melee attack with the animation "attack", 2 s cool-down, 5 mana
//   "mend"      heal of an ally unit
//   "quick"     melee attack with a cool-down of 0
//   "shot"      ranged attack throwing "bolt"
//   "blast"     area attack (radius 10) around the caster
//   "a0".."a20" plain attacks to fill a list
#include <gtest/gtest.h>

#include <string>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/Units/TableText.h"
#include "Game/Weapon/Missile.h"
#include "tests/Game/Fighting/CombatFixture.h"

namespace ActionsTest {

inline std::string ActionXml(const std::string& name, const std::string& extra, const std::string& effects = "",
                             const std::string& groups = "<s_g>enemy_unit</s_g>") {
    return "<Action><s_name>" + name + "</s_name>" + extra + "<Effects>" + effects + "</Effects><Target><Group>" + groups +
           "</Group></Target></Action>";
}

// The looks of an action without visual effects.
inline std::string Looks(const std::string& name, const std::string& extra) {
    std::string anchors;
    for (const char* anchor : {"Self", "Weapon", "Target", "Arrow"})
        anchors += std::string("<") + anchor + "><s_event>none</s_event><s_effect></s_effect><s_bone></s_bone></" + anchor + ">";
    return "<Action><s_name>" + name + "</s_name>" + extra + anchors + "</Action>";
}

class ActionsFixture : public CombatTest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Game::UnitActions::RegisterActionManager();
        Game::RegisterMissiles();
        AddKingdoms({"red", "blue"});
        Diplomacy().SetRelation(K("red"), K("blue"), 1);
        Diplomacy().SetRelation(K("blue"), K("red"), 1);
        const std::string melee =
            "<b_ranged>false</b_ranged><s_alignment>harm</s_alignment><s_type>attack</s_type>"
            "<s_used_skill>melee</s_used_skill><s_location>target</s_location>";
        std::string actions = ActionXml("slash", melee + "<f_cool_down>3</f_cool_down><f_mana_cost>10</f_mana_cost>") +
                              ActionXml("swing", melee + "<f_cool_down>2</f_cool_down><f_mana_cost>5</f_mana_cost>") + ActionXml("quick", melee) +
                              ActionXml("mend",
                                        "<b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
                                        "<s_used_skill>magic</s_used_skill><s_location>target</s_location>",
                                        "", "<s_g>ally_unit</s_g><s_g>ally_building</s_g>") +
                              ActionXml("shot",
                                        "<b_ranged>true</b_ranged><s_alignment>harm</s_alignment><s_type>attack</s_type>"
                                        "<s_used_skill>missile</s_used_skill><s_location>target</s_location>") +
                              ActionXml("blast", "<b_ranged>false</b_ranged><s_alignment>harm</s_alignment><s_type>attack</s_type>"
                                                 "<s_used_skill>magic</s_used_skill><s_location>self</s_location>"
                                                 "<f_aoe_radius>10</f_aoe_radius>",
                                        "", "<s_g>enemy_unit</s_g><s_g>self</s_g>");
        for (int i = 0; i <= 20; ++i) actions += ActionXml("a" + std::to_string(i), melee);
        const std::string looks = Looks("swing", "<s_animation>attack</s_animation>") + Looks("shot", "<s_animation></s_animation><s_missile>bolt</s_missile>");
        auto a = UnitsTest::Document("<Actions>" + actions + "</Actions>");
        auto e = UnitsTest::Document("<Effects>" + looks + "</Effects>");
        db.LoadFromRoots(a->GetRoot(), e->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&db);
        Define("bolt", R"({skeleton {bone "root"}} {extenders {"missile"}})");
        // Soldiers fight with the striker's and the bare unit's statistics.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="trooper" maxHealth="100" maxMana="100" dps_hth="10" dps_range="4"/>
            <Unit type="villager" maxHealth="100" maxMana="100"/></G></P>)")
                               ->GetRoot());
        for (const char* type : {"trooper", "villager"}) DefineSoldier(type);
    }
    void TearDown() override {
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
        CombatFixture::TearDown();
    }
    void DefineSoldier(const std::string& type, const std::string& bones = "") {
        Define(type, R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "head_fx_point"} )" + bones + R"(}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"level" {maxlevel 10} {currentlevel 3}} {"notify_log"} {"unit"}
                       {"entitynationality"} {"entityclasses" "unit"} {"zqinventory"} {"actionmanager"}
                       {"mana" {value_new {max 100.0} {current 50.0}}}})");
    }
    static Game::KingdomDescriptor K(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
    // A soldier of the kingdom at the position.
    xEntity::eEntity* Soldier(const char* type, const char* kingdom, const Vec3& at = Vec3()) {
        xEntity::eEntity* unit = Fighter(type, at);
        Game::EntityNationality::Find(unit)->SetFatherland(K(kingdom));
        Game::Mana* mana = Game::Mana::Find(unit);
        mana->SetMax(100.0f);
        mana->SetValue(50.0f);
        return unit;
    }
    static Game::UnitActions::ActionManager& Actions(xEntity::eEntity* unit) {
        return *Game::UnitActions::ActionManager::FromEntity(unit);
    }
    static float ManaOf(xEntity::eEntity* unit) { return Game::Mana::Find(unit)->GetValue(); }

    Game::UnitActions::ActionsDB db;
};

}  // namespace ActionsTest
