// The weapon item: its prototype values from the decoration table, enchants, dressing its owner
// when activated, its description, and its saved form found again by name.
#include "Game/Fighting/Weapon.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/Fighting/RegisterFighting.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/TableText.h"
#include "Game/Units/UnitDecour.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Weapon;

// Loads a weapon table of one row and follows its weapon through cloning, enchanting, activation,
// description and saving. The table sits in the UnitDecour singleton, so it is shared state that
// SetUp fills after the registrations and TearDown empties. Tests take clones of the row's
// prototype, put them in a unit's inventory and activate them there, or store and load them to see
// what comes from the save and what from the table.
class WeaponTest : public WorldModelTest::WorldFixture {
protected:
    // The value of a sound property of the unit; the empty tag when it has none.
    static eTag SoundProp(const xEntity::eEntity* unit, const char* key) {
        eTag value;
        Game::Sound::EntitySoundProp::GetProps(unit)->Get(eTag(key), value);
        return value;
    }
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterRPG();
        Game::RegisterFighting();
        Game::RegisterInventoryItems();
        Utility::RegisterEntityExtender<Game::ItemsAttachment>();
        Utility::RegisterEntityExtender<Game::Sound::EntitySoundProp>();
        // The weapon's model id is its s_name, so an entity of the same name is defined for the
        // attachment to spawn.
        Define("axe1", R"({skeleton {bone "root"}})");
        Game::UnitDecour::Instance().LoadFromRoot(UnitsTest::Document(R"(<D><Weapons><G><s_g>axes</s_g>
            <W><s_name>axe1</s_name><f_cost>25</f_cost><s_soundtype>axe</s_soundtype><f_timeDiff>1.2</f_timeDiff>
               <i_gunsCount>2</i_gunsCount><s_gui_name>axe_icon</s_gui_name><s_gui_name_loc>weapon_axe1</s_gui_name_loc>
               <Params strength="3"/></W></G></Weapons></D>)")->GetRoot());
    }
    void TearDown() override {
        // The singleton outlives the test, so the row is dropped here, or the next test would
        // start with it.
        Game::UnitDecour::Instance().Clear();
        WorldFixture::TearDown();
    }
    // Needs the row that SetUp loaded. The reference is into the table, so it holds until TearDown
    // clears it; tests that change or activate a weapon work on a clone.
    static const Weapon& Prototype() {
        return static_cast<const Weapon&>(*Game::UnitDecour::Instance().FindWeaponInfo(eTag("axe1"))->prototype);
    }
    static std::vector<eTag> Tags(std::initializer_list<const char*> names) {
        std::vector<eTag> tags;
        for (const char* name : names) tags.emplace_back(name);
        return tags;
    }
};

TEST_F(WeaponTest, APrototypeReadsItsNode) {
    const Weapon& axe = Prototype();
    EXPECT_EQ(axe.GetModelId(), xEntity::xRaw::eId("axe1"));
    EXPECT_EQ(axe.GetSoundType(), eTag("axe"));
    EXPECT_FLOAT_EQ(axe.GetTimeDiff(), 1.2f);
    EXPECT_EQ(axe.GetGunsCount(), 2);
    EXPECT_EQ(axe.GetStrength(), 3.0f);
}

TEST_F(WeaponTest, EnchantsAreFiveAtMostUniqueAndRemovedByTheLast) {
    Weapon weapon;
    for (const char* e : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(weapon.AddEnchant(eTag(e)));
    // The five slots are full by now, so a new name is refused as well.
    EXPECT_FALSE(weapon.AddEnchant(eTag("f"))) << "a sixth enchant";
    Weapon three;
    for (const char* e : {"first", "second", "third"}) three.AddEnchant(eTag(e));
    // Two slots are still free here, so the refusal comes from the repeated name and not from the
    // limit.
    EXPECT_FALSE(three.AddEnchant(eTag("second"))) << "twice";
    EXPECT_TRUE(three.RemoveEnchant(eTag("first")));
    // Removal moves the last enchant into the gap instead of shifting the rest: first, second,
    // third without first becomes third, second. The order of enchants is therefore not kept.
    EXPECT_EQ(three.GetEnchants(), Tags({"third", "second"}));
    EXPECT_FALSE(three.RemoveEnchant(eTag("first")));
}

TEST_F(WeaponTest, ActivatingHangsTheModelAndSetsTheAttackSound) {
    Define("bearer", R"({skeleton {bone "root" {bone "p_weapon"}}}
        {extenders {"zqinventory"} {"itemsattachment"} {"snd_props"}})");
    Define("bare", R"({skeleton {bone "root"}} {extenders {"zqinventory"} {"itemsattachment"} {"snd_props"}})");
    for (const char* type : {"bearer", "bare"}) {
        SCOPED_TRACE(type);
        xEntity::eEntity* unit = Spawn(type);
        // AddItem takes over the clone and returns the item now held by the inventory, so the
        // prototype in the table stays untouched and the pointer is good while the inventory keeps
        // the item.
        Game::InventoryItem* weapon = Game::ZQInventory::FromEntity(unit)->AddItem(Prototype().Clone());
        weapon->Activate();
        // Only "bearer" has the p_weapon bone. On "bare" the model cannot hang, yet activation
        // goes on and sets the sound.
        EXPECT_EQ(Game::ItemsAttachment::Find(unit)->HasAttachmentAt(eTag("p_weapon")), std::string(type) == "bearer")
            << "no bone, no model";
        EXPECT_EQ(SoundProp(unit, "attackprop"), eTag("axe")) << "the sound all the same";
    }
}

TEST_F(WeaponTest, OnlyAWeaponWithAnInterfaceNameIsDescribed) {
    Define("bearer", R"({extenders {"zqinventory"}})");
    xEntity::eEntity* unit = Spawn("bearer");
    Game::InventoryItem* axe = Game::ZQInventory::FromEntity(unit)->AddItem(Prototype().Clone());
    Game::InventoryItemEntry entry;
    ASSERT_TRUE(axe->Describe(entry));
    EXPECT_EQ(entry.key, "axe_icon");
    EXPECT_EQ(entry.icon, "axe_icon");
    // rfind from position 0 tests for a prefix, so further text may follow. The two text keys are
    // the row's weapon_axe1 with _name and _desc added.
    EXPECT_EQ(entry.description.rfind("name{#weapon_axe1_name}about{#weapon_axe1_desc}", 0), 0u) << entry.description;
    Weapon plain;
    // The owner is set so that the missing interface name is what makes Describe return false.
    plain.SetOwner(unit);
    EXPECT_FALSE(plain.Describe(entry));
}

TEST_F(WeaponTest, ASavedWeaponReloadsItsPrototypeAndEnchants) {
    std::unique_ptr<Game::InventoryItem> made = Prototype().Clone();
    auto& weapon = static_cast<Weapon&>(*made);
    weapon.AddEnchant(eTag("stun"));
    weapon.AddEnchant(eTag("poison"));
    weapon.SetEditorName(eTag("mine"));
    Weapon loaded;
    // The copy starts as a default weapon. The save carries the weapon's name, by which the
    // prototype is found in the table; sound type and guns count come from there, the enchants and
    // their order from the save.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(weapon, loaded));
    EXPECT_EQ(loaded.GetSoundType(), eTag("axe")) << "from the prototype";
    EXPECT_EQ(loaded.GetGunsCount(), 2);
    EXPECT_EQ(loaded.GetEnchants(), Tags({"stun", "poison"}));
}

// A bought weapon is in the unit's hand when the game is saved: the restored unit has it active
// (its model hangs at "p_weapon", so the inventory's load equips nothing itself), with its
// statistics counted once. An armour found again by name likewise keeps its state.
TEST_F(WeaponTest, AWeaponActiveAtTheSaveIsActiveAfterTheLoadAndCountedOnce) {
    Define("bearer", R"({skeleton {bone "root" {bone "p_weapon"}}}
        {extenders {"zqinventory"} {"itemsattachment"} {"snd_props"}})");
    xEntity::eEntity* unit = Spawn("bearer");
    Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(unit);
    inventory.AddItem(Prototype().Clone())->Activate();  // as a purchase delivers it
    // The strength of 3 comes from the row's Params and is the figure the restored unit must show
    // again.
    ASSERT_EQ(inventory.GetStrength(), 3.0f);
    const std::string saved = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { unit->Store(w); });
    EXPECT_NE(saved.find("{active true}"), std::string::npos) << saved;

    // The unit is restored into a world of its own, while the first one stays alive for the
    // comparisons below.
    xEntity::eWorld other;
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    reader.EnterBlock();
    xEntity::eEntity* restored = xEntity::LoadEntity(reader, &other);
    ASSERT_NE(restored, nullptr);
    const Game::ZQInventory& loaded = *Game::ZQInventory::FromEntity(restored);
    ASSERT_NE(loaded.GetWeapon(), nullptr);
    EXPECT_TRUE(loaded.GetWeapon()->IsActive());
    EXPECT_EQ(loaded.GetStrength(), 3.0f);
    // Both the stored statistics and the active weapon come back with the load; adding the
    // weapon's strength on top of stored totals would make this sum too high.
    EXPECT_EQ(loaded.GetAccumulated().GetStrength(), inventory.GetAccumulated().GetStrength()) << "applied once";
    // Storing the restored unit must give the same text to the letter, so the load neither loses
    // nor adds anything that is saved.
    EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { restored->Store(w); }), saved);

    // The item alone: saved active, it loads active; saved inactive, inactive.
    for (const bool active : {true, false}) {
        auto item = Prototype().Clone();
        // The clone is in no inventory here, so activation and the flag's saving must work without
        // an owner.
        if (active) item->Activate();
        Weapon copy;
        EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Weapon&>(*item), copy));
        EXPECT_EQ(copy.IsActive(), active);
    }
}

TEST_F(WeaponTest, AWeaponTheTableLacksKeepsItsSavedValuesAndWarnsOnce) {
    // The capture has to be open before Load, which is where the warning is printed.
    xConsole::eCapture console;
    auto reader = xIo::xSdl::eReader::FromText(
        R"({w_base {active false} {effectorparams {strength 7.0}} {editorname "old"}} {weapon_name "gone"} {enchant "stun"})");
    Weapon weapon;
    weapon.Load(reader);
    // With no row named "gone" there is no prototype to take values from, so the strength of 7
    // from effectorparams stays.
    EXPECT_EQ(weapon.GetStrength(), 7.0f);
    EXPECT_EQ(weapon.GetEnchants(), Tags({"stun"}));
    // The whole console text is compared, so a second warning or any other line would fail the
    // test.
    EXPECT_EQ(console.Text(),
              "Fighting\\Weapon Information on weapon \"gone\" not found in file gameData/units/unit_decour.xml.\n");
}

}  // namespace
