/*
 * Turns each debug draw call into one line of text and appends it to a single log shared by all
 * callers. Entries keep call order and pile up until ClearDebugDrawLog empties the log.
 */
#include "engine/scene/DebugDraw.h"

#include "engine/core/ToString.h"
#include "engine/scene/Land.h"

namespace xHelper {

namespace {

std::vector<string>& Log() {
    static std::vector<string> log;
    return log;
}

string Point(const Vec3& p) { return DebugPointText(p); }
string Colour(eRGBAColor c) { return DebugColourText(c); }

}  // namespace

string DebugPointText(const Vec3& p) { return ToString(p.x) + " " + ToString(p.y) + " " + ToString(p.z); }

string DebugColourText(eRGBAColor c) {
    string hex = ToString(static_cast<uint32_t>(c), true);
    // Pads with leading zeros to eight digits, so ff00 becomes 0000ff00. The min keeps the
    // unsigned subtraction from wrapping if the text is longer than eight.
    return string(8 - std::min<size_t>(8, hex.size()), '0') + hex;
}

void DrawLine(const Vec3& from, const Vec3& to, eRGBAColor colour) {
    Log().push_back("line " + Point(from) + " " + Point(to) + " " + Colour(colour));
}

void DrawGroundedCircle(const Vec3& centre, float radius, eRGBAColor colour, float width) {
    const Vec3 grounded(centre.x, centre.y, xScene::LandAltitude(centre.x, centre.y));
    Log().push_back("circle " + Point(grounded) + " " + ToString(radius) + " " + Colour(colour) + " " + ToString(width));
}

void DrawText(const Vec3& position, const string& text, eRGBAColor colour) {
    // The free text goes last, so spaces in it cannot shift the fields before it.
    Log().push_back("text " + Point(position) + " " + Colour(colour) + " " + text);
}

const std::vector<string>& DebugDrawLog() { return Log(); }
void ClearDebugDrawLog() { Log().clear(); }

}  // namespace xHelper
