/*
 * Turns a layout element into a new grid or circle layout, filling attributes the element lacks
 * with defaults.
 */
#include "Game/gui/dynamic/ControlsLayout.h"

#include <stdexcept>

#include "Game/gui/dynamic/RadialLayout.h"
#include "Game/gui/dynamic/RectangularLayout.h"
#include "txml/Node.h"

namespace GUI::Dynamic {

std::unique_ptr<ControlsLayout> CreateControlsLayout(const TXML::Node& element) {
    if (element.GetName() == "rectangularLayout")
        return std::make_unique<RectangularLayout>(element.GetAttrInt("columns", 10), element.GetAttrInt("offset", 0));
    // The start angle is written in degrees and kept in radians, so 90 becomes about 1.57,
    // straight above the centre.
    if (element.GetName() == "radialLayout")
        return std::make_unique<RadialLayout>(element.GetAttrFloat("startAngle", 0.0f) * RadialLayout::kRadiansPerDegree,
                                              element.GetAttrFloat("innerRadius", 0.0f),
                                              element.GetAttrBool("clockwise", false));
    throw std::runtime_error("unknown controls layout type!");
}

}  // namespace GUI::Dynamic
