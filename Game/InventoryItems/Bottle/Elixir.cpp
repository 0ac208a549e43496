/*
 * Turns an elixir's type number into its name, shop entry and purchase kind, and gives its perk to
 * the owner when drunk. The type is a number in memory but a name in the editor and in saved data,
 * so TypeFromName and TypeName sit on both sides of that border. CanDrink tells whether the perk
 * would be new; Drink does not ask it.
 */
#include "Game/InventoryItems/Bottle/Elixir.h"

#include <array>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Utility/MakeIconName.h"
#include "Localization/EntityKeys.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
// The position is the type number, which purchase kinds and shop entries build on, so reordering
// the names shifts those too.
constexpr std::array<const char*, Elixir::TYPE_COUNT> kTypeNames = {
    "wisdom", "strength", "accuracy", "melee_prot", "range_prot", "magic_prot", "speed", "antipoison", "regeneration"};
}  // namespace

int Elixir::TypeFromName(const string& name) {
    for (int i = 0; i < TYPE_COUNT; ++i)
        if (name == kTypeNames[static_cast<std::size_t>(i)]) return i;
    return -1;
}

const char* Elixir::TypeName(int type) {
    return type >= 0 && type < TYPE_COUNT ? kTypeNames[static_cast<std::size_t>(type)] : nullptr;
}

// For example "speed" is type 6 and gives 17; the named types cover 11 to 19.
int Elixir::PurchaseKindOfType(int type) { return type >= 0 && type < TYPE_COUNT ? 11 + type : -1; }

string Elixir::GetItemName() const {
    const char* name = TypeName(m_type);
    return name ? name : "";
}

void Elixir::CopyElixir(const Elixir& other) {
    CopyBottle(other);
    m_perk = other.m_perk;
    m_type = other.m_type;
}

void Elixir::CopyFrom(const InventoryItem& other) {
    // An item of another class gives only its base values; the perk and the type stay as they
    // were.
    if (const auto* elixir = dynamic_cast<const Elixir*>(&other)) CopyElixir(*elixir);
    else InventoryItem::CopyFrom(other);
}

bool Elixir::Describe(InventoryItemEntry& entry) const {
    // Type 6 gives the key "sell_elixir_speed", from which the icon and the description are made,
    // and the number 10.
    entry.key = "sell_elixir_" + GetItemName();
    entry.icon = Ui::MakeIconName(entry.key);
    entry.description.clear();
    Localization::MakeNameAboutProperty(entry.key, entry.description);
    entry.second = 4 + m_type;
    return InventoryItem::Describe(entry);
}

void Elixir::EditProperties(eEventable*) {
    string type = GetItemName();
    if (Utility::DDAParamString("Type", &type)) {
        Utility::DDAReadString(&type);
        // An unknown name stores -1, which has no purchase kind.
        m_type = TypeFromName(type);
    }
    if (Utility::DDAParamTag("Perk", &m_perk)) Utility::DDAReadTag(&m_perk);
}

void Elixir::Drink() {
    RPGModule* module = GetRPGModule(GetOwner());
    // Without a role-playing module the elixir is not consumed.
    if (!module) return;
    // The perk and the effect come before the removal, as both need this object's members or
    // owner.
    module->AddPerk(m_perk);
    SpawnDrinkEffect("use_elexir");
    // The inventory destroys the elixir here.
    RemoveFromOwner();
}

bool Elixir::CanDrink() const {
    const RPGModule* module = RPGModule::FromEntity(GetOwner());
    return module && !module->HasPerk(m_perk);
}

void Elixir::Save(xIo::xSdl::eWriter& writer) const {
    SaveBottleBase(writer);
    writer["perk"] << m_perk.str() << xIo::xSdl::endl;
    writer["type"] << GetItemName() << xIo::xSdl::endl;
}

void Elixir::Load(xIo::xSdl::eReader& reader) {
    LoadWithBottleBase(reader, [&](const std::string& key) {
        if (key == "perk") {
            reader >> m_perk;
        } else if (key == "type") {
            std::string type;
            reader >> type;
            m_type = TypeFromName(type);
        } else {
            return false;
        }
        return true;
    });
}

}  // namespace Game
