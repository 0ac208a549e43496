/*
 * Gives concrete bottles their common copying, saving, drink effect and removal. A derived bottle
 * nests this state in a block through SaveBottleBase and adds its own keys. LoadWithBottleBase
 * sends that block to Bottle::Load and offers the other named keys to the derived class.
 */
#include "Game/InventoryItems/Bottle/Bottle.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

Utility::ObjectFactory<Bottle, string>& BottleFactory() {
    // Built on the first call, so static initialisers elsewhere can use the factory whatever their
    // order.
    static Utility::ObjectFactory<Bottle, string> factory;
    return factory;
}

void Bottle::CopyBottle(const Bottle& other) {
    InventoryItem::CopyFrom(other);
    m_price = other.m_price;
}

void Bottle::SpawnDrinkEffect(const char* effect) const {
    SpawnEntityOnBoneLinked(GetOwner(), eTag("head_fx_point"), xEntity::xRaw::eId(effect), false, false);
}

void Bottle::RemoveFromOwner() {
    // Without an inventory nothing happens and the bottle lives on.
    if (ZQInventory* inventory = GetOwnerInventory()) inventory->DeleteFromInventory(this);
}

void Bottle::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("inventory_base");
    InventoryItem::Save(writer);
    writer.endbl();
    writer.begb("cost");
    m_price.Save(writer);
    writer.endbl();
}

void Bottle::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "inventory_base") {
            item.consumed = 1;
            InventoryItem::Load(reader);
        } else if (key == "cost") {
            item.consumed = 1;
            m_price.Load(reader);
        }
    });
}

void Bottle::SaveBottleBase(xIo::xSdl::eWriter& writer) const {
    writer.begb("bottle_base");
    // The qualified name matters: a virtual call would reach the derived Save, which calls this
    // method again without end.
    Bottle::Save(writer);
    writer.endbl();
}

void Bottle::LoadWithBottleBase(xIo::xSdl::eReader& reader, const std::function<bool(const std::string&)>& own) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "bottle_base") {
            item.consumed = 1;
            Bottle::Load(reader);
        } else if (own(item.Token())) {
            // `own` has already read the value by now; a key it refuses stays unconsumed.
            item.consumed = 1;
        }
    });
}

}  // namespace Game
