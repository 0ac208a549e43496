/*
 * Draws one rectangle of a texture resource as a single quad. The constructor finds the resource's
 * record once, so the texture resources must be loaded before the units. Draw reads the file name
 * and rectangle from that record each time, so a record or table refilled in place shows at the
 * next draw.
 */
#include "GUI/SystemLevel/ResourceSystem/TextureUnit.h"

#include <utility>

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"
#include "GUI/SystemLevel/ResourceSystem/TextureFlags.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

TextureUnit::TextureUnit(const TextureUnitDescription& description) : m_description(description) {
    m_resource = TextureResourceManager::Instance().Find(m_description.resourceName);
    if (!m_resource) {
        GUI_WRITE_ERR("Texture resource not found:  " + m_description.resourceName);
        AssertEx(false, "Texture resource not found.\r\nSee log for details");
        return;
    }
    if (!m_resource->plainResource) {
        GUI_WRITE_ERR("PlainResource not loaded:  " + m_description.resourceName);
        AssertEx(false, "PlainResource not loaded.\r\nSee log for details");
        return;
    }
    m_size = NaturalSize();
}

// Needs a record with a table. The casts drop the fraction, so 31.9 pixels become 31.
Size TextureUnit::NaturalSize() const {
    const PlainResource& plain = *m_resource->plainResource;
    const PixelSize size = plain.GetPixelSize(plain.GetTUV(m_description.tuv));
    return Size{static_cast<int>(size.width), static_cast<int>(size.height)};
}

// Without stretch the size is worked out anew on each call, so it follows a refilled table.
Size TextureUnit::GetSize() const {
    if (!m_description.stretch && m_resource && m_resource->plainResource) return NaturalSize();
    return m_size;
}

bool TextureUnit::Draw(const Point& position, uint32_t colour) {
    if (!m_resource) return false;
    TextureInterface* texture = FetchRenderTexture(m_resource->textureFile);

    TUV uv;
    if (m_resource->plainResource) uv = m_resource->plainResource->GetTUV(m_description.tuv);
    const Size size = GetSize();
    const auto x = static_cast<float>(position.x);
    const auto y = static_cast<float>(position.y);
    const RectCorners rect = RectCorners::Box(x, y, x + static_cast<float>(size.width), y + static_cast<float>(size.height));

    // Mirroring swaps texture coordinates only, and the screen rectangle stays as it is. With u
    // from 0.25 to 0.5, the horizontal bit makes the quad run from 0.5 to 0.25; a mirror value of
    // 3 flips both axes.
    float left = uv.topLeft.x, right = uv.bottomRight.x;
    float top = uv.topLeft.y, bottom = uv.bottomRight.y;
    if (m_description.mirror & MIRROR_HORIZONTAL) std::swap(left, right);
    if (m_description.mirror & MIRROR_VERTICAL) std::swap(top, bottom);

    const bool drawn = System::GetRender()->DrawTexture(texture, Color::FromPacked(colour),
                                                        RectCorners::Box(left, top, right, bottom), rect,
                                                        m_description.filtering);
    if (!drawn) GUI_WRITE_ERR("Cannot draw rect!!!");
    return drawn;
}

}  // namespace GUI
