/*
 * Draws a picture by asking the current render interface for it by file name at each draw, keeping
 * no texture pointer, only the size and whether the picture was ever found.
 */
#include "GUI/SystemLevel/ResourceSystem/GUIDirectlyLoadedTexture.h"

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Interfaces/TextureInterface.h"

namespace GUI {

GUIDirectlyLoadedTexture::GUIDirectlyLoadedTexture(const std::string& fileName) : m_fileName(fileName) {
    // Measured now so that GetSize can answer before the first draw.
    if (TextureInterface* texture = System::GetRender()->GetTexture(m_fileName)) {
        m_size = Size{texture->GetWidth(), texture->GetHeight()};
        m_found = true;
    }
}

bool GUIDirectlyLoadedTexture::Draw(const Point& position, uint32_t colour) {
    RenderInterface& render = *System::GetRender();
    TextureInterface* texture = render.GetTexture(m_fileName);
    // A missing picture also answers true, so the result does not tell whether anything was drawn.
    if (!texture) return true;
    // When the picture first turns up here, this draw keeps the present size, perhaps one from
    // SetSize; the next draw takes the picture's own.
    if (m_found) m_size = Size{texture->GetWidth(), texture->GetHeight()};
    m_found = true;

    const auto x = static_cast<float>(position.x);
    const auto y = static_cast<float>(position.y);
    const RectCorners rect =
        RectCorners::Box(x, y, x + static_cast<float>(m_size.width), y + static_cast<float>(m_size.height));
    render.BeginBatch(texture, Color::FromPacked(colour), rect, false);
    render.BatchQuads(RectCorners::FullTexture(), rect);
    render.EndBatch();
    return true;
}

}  // namespace GUI
