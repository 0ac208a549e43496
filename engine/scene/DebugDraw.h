#pragma once
// Debug lines, circles and texts on the debug layer. Nothing is drawn: each call is recorded as one
// line of DebugDrawLog():
//   "line x0 y0 z0 x1 y1 z1 <colour hex>", "circle x y z <radius> <colour hex> <width>",
//   "text x y z <colour hex> <text>"
// (numbers through the engine's float text, the colour as 8 hexadecimal digits).
#include <vector>

#include "engine/core/Colors.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec3.h"

namespace xHelper {

void DrawLine(const Vec3& from, const Vec3& to, eRGBAColor colour);
// A circle lying on the ground: its centre at the land's height there.
void DrawGroundedCircle(const Vec3& centre, float radius, eRGBAColor colour, float width = 3.0f);
void DrawText(const Vec3& position, const string& text, eRGBAColor colour);

// The log's forms of a point ("x y z") and a colour (8 hexadecimal digits), which the renderer's
// recorded texts and outlines share.
string DebugPointText(const Vec3& p);
string DebugColourText(eRGBAColor c);

const std::vector<string>& DebugDrawLog();
void ClearDebugDrawLog();

}  // namespace xHelper
