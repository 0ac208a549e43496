/*
 * Saves and loads a rectangle as two integer pairs, and creates a region from the name of its
 * kind. Save and Load must agree on the two names and on the order within each pair.
 */
#include "GUI/SystemLevel/BaseComponents/Region.h"

#include "txml/Node.h"

namespace GUI {

std::unique_ptr<Region> RectRegion::Create(const std::string& typeName) {
    if (typeName == "RectRegion") return std::make_unique<RectRegion>();
    return nullptr;
}

void RectRegion::Save(TXML::Node& node) const {
    node.AddIPoint2("coord", TXML::IPoint2{m_rect.x, m_rect.y});
    node.AddIPoint2("size", TXML::IPoint2{m_rect.width, m_rect.height});
}

void RectRegion::Load(const TXML::Node& node) {
    const TXML::IPoint2 coord = node.GetIPoint2("coord");
    const TXML::IPoint2 size = node.GetIPoint2("size");
    m_rect = Rect{coord.x, coord.y, size.x, size.y};
}

}  // namespace GUI
