/*
 * Holds a unit inside a building for an order: it is placed on entry, and the state is made ready
 * again when it leaves.
 */
#include "Game/AI/Tasks/GoHomeTask/GoHomeMovement.h"

#include "Game/EntityExtenders/Mover.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

// The order gives only a ground point, so the height is set to zero.
void GoHomeMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity*) {
    eIMover::PlaceEntityAt(unit, Vec3(position.x, position.y, 0.0f));
}

// Raising isOrder again matters because CanLeave would otherwise let the unit straight out of its
// next visit.
void GoHomeMovement::OnLeave(xEntity::eEntity*, xEntity::eEntity*) {
    isOrder = true;
    position = Vec2();
}

void GoHomeMovement::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    SaveMovementBase(writer);
    writer["is_order"] << isOrder << endl;
    writer["position"] << position.x << position.y << endl;
}

void GoHomeMovement::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // Withdrawn in the last branch for a key that is not known.
        item.consumed = 1;
        if (LoadMovementBaseKey(reader, key)) return;
        if (key == "is_order") reader >> isOrder;
        else if (key == "position") position = Utility::ReadFinitePoint2(reader, "position");
        else item.consumed = 0;
    });
}

}  // namespace Game::AI
