#pragma once
// The drawable behind a texture name: a texture unit (one rectangle of a texture resource), a
// texture set (a grid of rectangles) or a directly loaded texture (a whole picture file).
// GUI::GUITexturesManager::GetTexture turns a name into one; owners delete them.
#include <cstdint>
#include <string>

#include "GUI/GUIUtils/Point.h"

namespace GUI {

class TextureInterface;

class GUITexture {
public:
    virtual ~GUITexture() = default;

    // Draws with the top-left corner at the position; the colour (0xAARRGGBB) goes to the render
    // interface.
    virtual bool Draw(const Point& position, uint32_t colour) = 0;
    virtual void SetSize(const Size& size) = 0;
    virtual Size GetSize() const = 0;
    virtual const std::string& GetName() const = 0;
    // The render texture drawn from; null for a directly loaded texture.
    virtual TextureInterface* GetRenderTexture() const = 0;

protected:
    // The current render interface's texture of the file, asked again only when the file differs
    // from the one asked for last.
    TextureInterface* FetchRenderTexture(const std::string& textureFile);

    TextureInterface* m_renderTexture = nullptr;
    std::string m_fetchedName;
};

}  // namespace GUI
