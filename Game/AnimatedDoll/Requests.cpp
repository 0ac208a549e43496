/*
 * Supplies the names of the requests and the saved form of their own keys, which the base class
 * asks for through LoadOwn and SaveOwn. Moving and turning share one pair of point helpers, so
 * "target" is stored alike in both. Standing and striking add no keys and keep the base class's
 * empty hooks.
 */
#include "Game/AnimatedDoll/Requests.h"

#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AnimatedDoll {

namespace {

Point2 ReadPoint(xIo::xSdl::eReader& reader) {
    const Vec2 read = Utility::ReadFinitePoint2(reader, "target");
    Point2 p;
    p.x = read.x;
    p.y = read.y;
    return p;
}

void WritePoint(xIo::xSdl::eWriter& writer, const Point2& p) {
    writer["target"] << p.x << p.y;
    writer.EndLine();
}

}  // namespace

// The static is built on the first call and lives until the program ends, so the returned
// reference may be kept.
const std::string& MoveRequest::StaticName() {
    static const std::string name = "move";
    return name;
}
const std::string& RotateRequest::StaticName() {
    static const std::string name = "rotate";
    return name;
}
const std::string& StandRequest::StaticName() {
    static const std::string name = "stand";
    return name;
}
const std::string& MeleeAttackRequest::StaticName() {
    static const std::string name = "melee_attack";
    return name;
}

bool MoveRequest::LoadOwn(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "target") {
        target = ReadPoint(reader);
        return true;
    }
    if (key == "distance") {
        distance = reader.ReadDistance("distance");
        return true;
    }
    // False leaves the item unconsumed in RequestInterface::Load.
    return false;
}

void MoveRequest::SaveOwn(xIo::xSdl::eWriter& writer) const {
    WritePoint(writer, target);
    writer["distance"] << distance;
    writer.EndLine();
}

bool RotateRequest::LoadOwn(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key != "target") return false;
    target = ReadPoint(reader);
    return true;
}

void RotateRequest::SaveOwn(xIo::xSdl::eWriter& writer) const { WritePoint(writer, target); }

}  // namespace Game::AnimatedDoll
