/*
 * Saves a spell cast as four named SDL blocks and reads it back. Load picks the blocks by name, so
 * their order is free, and targets are stored as ids and turned back into entity pointers.
 */
#include "Game/Magic/SpellCastContext.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Magic {

std::string SpellCastContext::DebugText() const { return "{ entities: " + std::to_string(targets.size()) + " }"; }

void SpellCastContext::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["point"] << point.x << point.y << point.z << endl;
    writer["value"] << value << endl;
    writer.begb("targets") << endl;
    for (const xEntity::eEntity* target : targets) Utility::StoreEntityIdLine(writer, target);
    writer.endbl();
    writer.begb("kingdom");
    kingdom.Save(writer);
    writer.endbl();
}

void SpellCastContext::Load(xIo::xSdl::eReader& reader) {
    // Only the targets are emptied first, since loading appends to them; point, value and kingdom
    // keep their present values when their block is absent.
    targets.clear();
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        it.consumed = 1;
        if (it.Token() == "point") {
            // A cast is aimed at the world: a point outside it is no cast.
            point = Utility::ReadFinitePoint(reader, "point");
        } else if (it.Token() == "value") {
            value = reader.GetInt();
        } else if (it.Token() == "targets") {
            while (!reader.End())
                if (xEntity::eEntity* target = Utility::ReadEntityReference(reader)) targets.push_back(target);
        } else if (it.Token() == "kingdom") {
            kingdom.Load(reader);
        } else {
            // An unknown name takes back the consumed mark set above.
            it.consumed = 0;
        }
    });
}

}  // namespace Game::Magic
