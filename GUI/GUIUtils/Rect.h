#pragma once
// A screen rectangle in whole pixels: its left, top, width and height.
#include <algorithm>

#include "GUI/GUIUtils/Point.h"

namespace GUI {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Both edges belong to the rectangle: x .. x + width - 1 and y .. y + height - 1.
    bool Contains(const Point& point) const {
        return x <= point.x && point.x <= x + width - 1 && y <= point.y && point.y <= y + height - 1;
    }
    // The overlap; an empty rectangle (width or height 0) when there is none.
    Rect Intersect(const Rect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int bottom = std::min(y + height, other.y + other.height);
        return Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
};

}  // namespace GUI
