/*
 * Nests the inventory item's saved form in an "a_base" block; the target and ready time are not
 * written here, so a derived ability stores what it needs.
 */
#include "Game/Fighting/Abilities/Ability.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void Ability::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("a_base");
    InventoryItem::Save(writer);
    writer.endbl();
}

void Ability::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "a_base") return;
        item.consumed = 1;
        InventoryItem::Load(reader);
    });
}

}  // namespace Game
