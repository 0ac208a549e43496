/*
 * Integer arithmetic on rectangles whose last column is x + w - 1, and the text form of points and
 * rectangles.
 */
#include "txml/ValueKinds.h"

#include <algorithm>

#include "StdLibrary/Std/FormatString.h"

namespace TXML {

void Rect::CenterIn(const Rect& other) {
    // The division truncates toward zero, so a width of 5 centred in 2 moves x by -1.
    x = other.x + (other.w - w) / 2;
    y = other.y + (other.h - h) / 2;
}

Rect Rect::FromCorners(const IPoint2& p1, const IPoint2& p2) {
    Rect r;
    r.x = std::min(p1.x, p2.x);
    r.y = std::min(p1.y, p2.y);
    // Both corners lie inside, hence the + 1: x from 2 to 5 gives w = 4, and equal corners give 1.
    r.w = std::max(p1.x, p2.x) + 1 - r.x;
    r.h = std::max(p1.y, p2.y) + 1 - r.y;
    return r;
}

Rect Rect::Union(const Rect& other) const {
    if (x == 0 && y == 0 && w == 0 && h == 0)
        return other;
    Rect r;
    r.x = std::min(x, other.x);
    r.y = std::min(y, other.y);
    // Spans 2..4 (w = 3) and 6..7 (w = 2) give right = 7, so w = 6, gap included.
    const int right = std::max(x + w - 1, other.x + other.w - 1);
    const int bottom = std::max(y + h - 1, other.y + other.h - 1);
    r.w = right + 1 - r.x;
    r.h = bottom + 1 - r.y;
    return r;
}

std::string ToString(const IPoint2& point) { return StdLib::FormatString("(%d, %d)", point.x, point.y); }

std::string ToString(const Rect& rect) {
    return "(pos=" + ToString(IPoint2{rect.x, rect.y}) + ", size=" + StdLib::FormatString("(%d, %d)", rect.w, rect.h) +
           ")";
}

}  // namespace TXML
