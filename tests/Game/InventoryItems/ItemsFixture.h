#pragma once
// The fixture of the item tests: the perks fixture's scene and unit with the item classes
// registered, a perks table with "haste" and "stone_skin", and a bearer: a unit with a head bone,
// a weapon bone, an item attachment, sound groups and an inventory; its health is 40 of 200.
#include <string>

#include "Game/Fighting/RegisterFighting.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/PerksFixture.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Units/UnitDecour.h"

namespace ItemsTest {

class ItemsFixture : public PerksTest::PerksFixture {
protected:
    void SetUp() override {
        PerksFixture::SetUp();
        Utility::RegisterEntityExtender<Game::Sound::EntitySoundProp>();
        Game::RegisterFighting();
        Game::RegisterInventoryItems();
        LoadPerks(R"(<Perks><Perk><s_name>haste</s_name><Effect><s_type>speed</s_type><f_value>1.5</f_value></Effect></Perk>
                     <Perk><s_name>stone_skin</s_name><Effect><s_type>imunity2knockback</s_type></Effect></Perk></Perks>)");
        for (const char* fx : {"use_health_potion", "use_mana_potion", "use_elexir", "axe1", "mail"})
            Define(fx, R"({skeleton {bone "root"}})");
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="bearer" maxHealth="200" maxMana="100"/></G></P>)")->GetRoot());
        Define("bearer", std::string(R"({skeleton {bone "root" {bone "head_fx_point"} {bone "p_weapon"} {bone "p_body"}}})") +
                             R"({properties {"speed_property"}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 200.0} {current 40.0}}}
                        {"mana" {value_new {max 100.0} {current 10.0}}} {"rpgmodule"} {"zqinventory"}
                        {"itemsattachment"} {"snd_props"}})");
    }
    void TearDown() override {
        Game::UnitDecour::Instance().Clear();
        PerksFixture::TearDown();
    }
    static Game::ZQInventory& InventoryOf(xEntity::eEntity* unit) { return *Game::ZQInventory::FromEntity(unit); }
    // The value of a sound property of the unit; the empty tag when it has none.
    static eTag SoundProp(const xEntity::eEntity* unit, const char* key) {
        eTag value;
        Game::Sound::EntitySoundProp::GetProps(unit)->Get(eTag(key), value);
        return value;
    }
};

}  // namespace ItemsTest
