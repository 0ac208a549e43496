// The saved forms of the two attacks' parameters.
#include "Game/AI/Tasks/AttackEntityInZoneStaticParams.h"
#include "Game/AI/Tasks/AttackEntityStaticParams.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/String.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

// Nothing is reset before the walk, so a flag whose key is absent from the block keeps the value
// it had before the load.
void AttackEntityStaticParams::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        // The key is claimed before it is compared, and the last else takes the claim back. A new
        // key therefore needs only its own branch, and an unknown one leaves with consumed at 0.
        item.consumed = 1;
        if (key == "is_crazy") reader >> isCrazy;
        else if (key == "is_infinity") reader >> isInfinity;
        else item.consumed = 0;
    });
}

void AttackEntityStaticParams::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["is_crazy"] << isCrazy << endl;
    writer["is_infinity"] << isInfinity << endl;
}

void AttackEntityInZoneStaticParams::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const string& key = item.Token();
        item.consumed = 1;
        // The saved key is spelt "center" although the field is centre. Save writes the same
        // spelling, and the two must change together or stored zones lose their centre.
        if (key == "center") centre = Utility::ReadFinitePoint2(reader, "center");
        else if (key == "is_aggressive") reader >> isAggressive;
        else if (key == "internal_radius") internalRadius = reader.ReadDistance("internal_radius");
        else if (key == "external_radius") externalRadius = reader.ReadDistance("external_radius");
        else item.consumed = 0;
    });
}

void AttackEntityInZoneStaticParams::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    // Both coordinates go under one key, x first, because Load takes them back as a single point.
    writer["center"] << centre.x << centre.y << endl;
    writer["is_aggressive"] << isAggressive << endl;
    writer["internal_radius"] << internalRadius << endl;
    writer["external_radius"] << externalRadius << endl;
}

}  // namespace Game::AI
