#pragma once
// Lines of "size_rows" items; the first visible line scrolls, by buttons left
// and right of the list.
#include "GUI/StdControls/ControlsListOrientationVH.h"

namespace GUI {

class ControlsListOrientationHorizontal : public ControlsListOrientationVH {
public:
    ControlsListOrientationHorizontal(Button*& prev, Button*& next) : ControlsListOrientationVH(1, prev, next) {}
};

}  // namespace GUI
