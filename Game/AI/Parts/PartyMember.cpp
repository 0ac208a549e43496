/*
 * Empties, saves and restores one member slot, keeping the hero's speed boost in step with its
 * membership. Clear takes the boost off through ReleaseBoost before it forgets the hero. Load
 * reads keys in whatever order they come and leaves the fields of missing keys as they were.
 */
#include "Game/AI/Parts/PartyMember.h"

#include <string>

#include "Game/EntityExtenders/EntityReference.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

void PartyMember::ReleaseBoost() {
    // An unlocked factor is one now applied to the hero; the test keeps a boost that isn't applied
    // from being taken off.
    if (!speedFactor.IsLocked()) speedFactor.Remove(owner.Get());
}

void PartyMember::Clear() {
    // This has to come before the owner is reset, because ReleaseBoost needs the hero whose speed
    // it restores.
    ReleaseBoost();
    rank = -1;
    owner.Set(nullptr);
    isLeader = false;
}

void PartyMember::Save(xIo::xSdl::eWriter& writer) const {
    if (rank != -1) writer["rank"] << rank << xIo::xSdl::endl;
    if (owner.Get()) Utility::StoreEntityId(writer, "owner", owner.Get());
    writer["is_leader"] << isLeader << xIo::xSdl::endl;
    writer.begb("speed_factor") << xIo::xSdl::endl;
    speedFactor.Save(writer);
    writer.endbl();
}

void PartyMember::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "rank") {
            item.consumed = 1;
            const int read = reader.GetInt();
            // Only -1 means no rank. A value such as -2 would pass IsOccupied as a real rank, yet
            // sort behind the others when compared unsigned.
            if (read < -1) reader.Fail("a member's rank must be -1 or above");
            rank = read;
        } else if (key == "owner") {
            item.consumed = 1;
            eEntityObjectId id;
            xEntity::eEntity* found = Utility::ReadObjectId(reader, id) ? xEntity::Find(id) : nullptr;
            if (!found)
                xConsole::eWriter(xConsole::MODE_ERROR) << "PartyMember::Load() <owner not found, id " << std::to_string(id.Value()) << ">."
                                                        << xConsole::endl;
            // An owner that wasn't found is stored as null, so the slot counts as a vacancy even
            // if its rank was read, and loading goes on.
            owner.Set(found);
        } else if (key == "is_leader") {
            item.consumed = 1;
            isLeader = reader.GetBool();
        } else if (key == "speed_factor") {
            item.consumed = 1;
            speedFactor.Load(reader);
            // The boost divides the hero's speed again when it ends: it must be a real factor.
            if (!(speedFactor.Factor() > 0.0f && speedFactor.Factor() <= 100.0f)) reader.Fail("a member's speed factor must lie in (0, 100]");
        }
    });
}

}  // namespace Game::AI
