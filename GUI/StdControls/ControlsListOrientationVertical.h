#pragma once
// Items dealt into "size_columns" lines; the position within the lines scrolls,
// by buttons above and below the list.
#include "GUI/StdControls/ControlsListOrientationVH.h"

namespace GUI {

class ControlsListOrientationVertical : public ControlsListOrientationVH {
public:
    ControlsListOrientationVertical(Button*& prev, Button*& next) : ControlsListOrientationVH(0, prev, next) {}
};

}  // namespace GUI
