#pragma once
// The engine sprites behind the interface textures, by sprite name: for each a plain sprite and a
// filtered one (null for a texture made from pixels). The storage owns them.
//
//   auto [sprite, filtered] = Game::GUI_ZOR_TextureStorage::GetSprite("/texture/[checker].dds");
#include <map>
#include <string>
#include <utility>

namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GUI_ZOR_TextureStorage {
public:
    using eSprite = xRender::xSprite::eSprite;
    using SpritePair = std::pair<eSprite*, eSprite*>;

    // The pair of the name; on first use both sprites are made from the resource of that name,
    // the first without, the second with the material's filtering bit. Two nulls (nothing
    // entered) when the resource gives no picture.
    static SpritePair GetSprite(const std::string& name);
    // Enters a sprite made from pixels under the name, without a filtered one; a pair the name
    // held before is released.
    static void Enter(const std::string& name, eSprite* sprite);
    // Releases every sprite.
    static void Clear();
    static size_t Size();

private:
    static std::map<std::string, SpritePair>& Table();
};

}  // namespace Game
