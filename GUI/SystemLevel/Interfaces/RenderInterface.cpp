/*
 * Looks up named objects and replays the buffered quads through the back end's own BeginBatch,
 * BatchQuads and EndBatch, so a back end gets buffered drawing by implementing those three.
 */
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"

#include <algorithm>

namespace GUI {

NamedRenderObject* RenderInterface::SelectNamedObject(const std::string& name) {
    const auto found = m_namedObjects.find(name);
    if (found == m_namedObjects.end()) return nullptr;
    m_currentNamedObject = found->second;
    return m_currentNamedObject;
}

void RenderInterface::DrawQuadBuffer(TextureInterface* texture, Color colour, bool filtered) {
    RectCorners bounds;
    if (!m_quadBuffer.empty()) {
        float left = m_quadBuffer.front().rect.topLeft.x;
        float top = m_quadBuffer.front().rect.topLeft.y;
        float right = left;
        float bottom = top;
        // All four corners are compared because a quad may be rotated or mirrored. Quads spanning
        // x 10 to 20 and 18 to 30 give bounds from 10 to 30.
        for (const BufferedQuad& quad : m_quadBuffer)
            for (const FPoint& corner :
                 {quad.rect.topLeft, quad.rect.topRight, quad.rect.bottomLeft, quad.rect.bottomRight}) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                top = std::min(top, corner.y);
                bottom = std::max(bottom, corner.y);
            }
        bounds = RectCorners::Box(left, top, right, bottom);
    }
    // An empty buffer still opens and closes a batch, with all-zero bounds.
    BeginBatch(texture, colour, bounds, filtered);
    for (const BufferedQuad& quad : m_quadBuffer) BatchQuads(quad.uv, quad.rect);
    EndBatch();
}

}  // namespace GUI
