#pragma once
// How a dynamic control group places its controls: a grid (RectangularLayout) or a circle around
// a point (RadialLayout). A layout keeps no state between arrangements.
#include <memory>
#include <vector>

#include "Game/gui/dynamic/LayoutSlot.h"

namespace TXML {
class Node;
}

namespace GUI::Dynamic {

using LayoutSlots = std::vector<std::unique_ptr<LayoutSlot>>;

class ControlsLayout {
public:
    virtual ~ControlsLayout() = default;
    // Sets "left" and "top" of every slot's control; gaps are only counted.
    virtual void Arrange(LayoutSlots& slots, int x, int y) = 0;
};

// The layout an element describes: "rectangularLayout" or "radialLayout"; any other element
// throws std::runtime_error "unknown controls layout type!".
std::unique_ptr<ControlsLayout> CreateControlsLayout(const TXML::Node& element);

}  // namespace GUI::Dynamic
