#pragma once
// An interface texture of the render back end: a name (the texture file, or the name a texture
// made from pixels was given) that becomes engine sprites the first time it is drawn. Its size is
// 0 x 0 until then.
#include <string>

#include "GUI/SystemLevel/Interfaces/TextureInterface.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GUI_ZOR_Texture : public GUI::TextureInterface {
public:
    using eSprite = xRender::xSprite::eSprite;

    // The picture drawn in place of a sprite the storage cannot give.
    static constexpr const char* kCheckerSprite = "/texture/[checker].dds";

    explicit GUI_ZOR_Texture(std::string name) : m_name(std::move(name)) {}
    // A texture made from pixels: its size and sprite are known at once.
    GUI_ZOR_Texture(std::string name, int width, int height, eSprite* sprite)
        : m_width(width), m_height(height), m_sprite(sprite), m_name(std::move(name)) {}

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    const std::string& GetName() const { return m_name; }

    // Asks the texture storage for the sprites unless the sprite is known. A name the storage
    // cannot give is reported on the console once and drawn with the checker picture; its size
    // stays as it was.
    void Load();
    eSprite* GetSprite() const { return m_sprite; }
    eSprite* GetFilteredSprite() const { return m_filteredSprite; }

private:
    int m_width = 0;
    int m_height = 0;
    eSprite* m_sprite = nullptr;
    eSprite* m_filteredSprite = nullptr;
    bool m_missingReported = false;
    std::string m_name;
};

}  // namespace Game
