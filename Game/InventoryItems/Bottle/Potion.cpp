/*
 * Restores a percentage of health or mana when a potion is drunk, and copies, edits and stores
 * that percentage. Drink is one template for both values; it looks up the owner's holder first, so
 * a failed lookup costs no potion.
 */
#include "Game/InventoryItems/Bottle/Potion.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void Potion::EditProperties(eEventable*) {
    if (Utility::DDAParamFloat("effect (%)", &m_effect)) Utility::DDAReadFloat(&m_effect);
}

void Potion::CopyPotion(const Potion& other) {
    CopyBottle(other);
    m_effect = other.m_effect;
}

void Potion::CopyFrom(const InventoryItem& other) {
    // An item of another class gives only its base values, and the effect keeps its value.
    if (const auto* potion = dynamic_cast<const Potion*>(&other)) CopyPotion(*potion);
    else InventoryItem::CopyFrom(other);
}

template <class V>
void Potion::Drink(const char* effect, const char* error) {
    xEntity::eEntity* owner = GetOwner();
    V* holder = owner ? xEntity::Extender<V>(owner) : nullptr;
    if (!holder) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error << (owner ? xEntity::Name(owner) : string()) << " "
                                                << (owner ? static_cast<int>(owner->ActorId()) : 0) << xConsole::endl;
        return;
    }
    // Spawned before the removal, because it finds the owner through this object.
    SpawnDrinkEffect(effect);
    const float percent = m_effect;
    // The inventory destroys the potion here: only the copies above are used afterwards.
    RemoveFromOwner();
    const float max = holder->GetMax();
    // The sum is made in percent and then scaled back: with 50 of 200 and an effect of 25, 25 + 25
    // = 50 percent sets 100. A maximum of zero or less skips the division, though the potion is
    // already used up.
    if (max > 0.0f) holder->SetValue((holder->GetValue() / max * 100.0f + percent) * max * 0.01f);
}

// The template's body is in this source file, so the two versions that other sources call must be
// instantiated here.
template void Potion::Drink<Health>(const char*, const char*);
template void Potion::Drink<Mana>(const char*, const char*);

void Potion::Save(xIo::xSdl::eWriter& writer) const {
    SaveBottleBase(writer);
    writer["effect"] << m_effect << xIo::xSdl::endl;
}

void Potion::Load(xIo::xSdl::eReader& reader) {
    LoadWithBottleBase(reader, [&](const std::string& key) {
        if (key != "effect") return false;
        reader >> m_effect;
        return true;
    });
}

void Potion::DescribeAs(InventoryItemEntry& entry, const char* key, const char* icon, const char* description,
                        int second) const {
    entry.key = key;
    entry.icon = icon;
    entry.description = description;
    entry.second = second;
}

}  // namespace Game
