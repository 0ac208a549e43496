// The texture table of the render back end: keys, loading from the platform's folders, textures
// made from pixels.
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "Game/guiInterfacesImpl/TextureKey.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Select.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace Game {

namespace {

// The "dds" files (any case) lying directly in a folder, in the repository's order.
void CollectTextureFiles(const std::string& folder, std::vector<std::string>& names) {
    std::string prefix = xIo::xRepository::Name(folder);
    if (prefix.empty()) return;
    // The closing slash keeps a folder "a/b" from matching files of a neighbour such as "a/b2".
    if (prefix.back() != '/') prefix.push_back('/');
    try {
        for (xIo::xRepository::eSelect select(prefix); select.Valid(); select.Next()) {
            const std::string& name = select.Key();
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string rest = name.substr(prefix.size());
            // A further slash means a subfolder. Names under four characters are dropped before
            // size() - 4, which would wrap around on them. With the prefix "a/b/", "a/b/c.DDS" is
            // taken and "a/b/d/c.dds" is not.
            if (rest.find('/') != std::string::npos || rest.size() < 4) continue;
            std::string extension = rest.substr(rest.size() - 4);
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which a plain char may hold.
            for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (extension == ".dds") names.push_back(name);
        }
    } catch (const std::invalid_argument&) {
        // A folder name the repository refuses holds nothing.
    }
}

}  // namespace

// Names are looked up by key, so different names that reduce to the same key find the same
// texture.
GUI_ZOR_Texture* GUI_ZOR_Render::FindTexture(const std::string& name) const {
    const auto found = m_textures.find(GuiTextureKey(name));
    return found != m_textures.end() ? found->second.get() : nullptr;
}

void GUI_ZOR_Render::NeedLoadTexture(const std::string& fileName) {
    const std::string key = GuiTextureKey(fileName);
    if (m_textures.count(key) != 0)
        StdLib::FatalError("GUI: Duplicate texture key found: '%s', key=%s", fileName.c_str(), key.c_str());
    StdLib::LogStream() << LOG_PREFIX("GUI") << "Loading GUI texture: fileName=" << fileName << ", key=" << key
                        << std::endl;
    // Only the table entry is made here. The texture keeps the full file name, which
    // GUI_ZOR_Texture::Load later uses to fetch the sprites.
    m_textures[key] = std::make_unique<GUI_ZOR_Texture>(fileName);
}

// The cache is emptied before the textures are deleted, since its batches may refer to them. An
// early return leaves the table empty, and that is the sign by which GetTexture, LoadTexture and
// RenderFrame try again later.
void GUI_ZOR_Render::ReloadGUITextures() {
    ResetCache();
    m_textures.clear();
    if (!xRender::screen.DeviceExists()) return;
    const GUI::Platform* platform = GUI::Platform::GetCurrentPlatform();
    if (!platform) return;

    struct {
        std::vector<std::string> textureFileNames;
    } texFileNamesCollector;
    const std::pair<const char*, const std::string*> folders[] = {
        {"Loading GUI textures from: ", &platform->texturesPath},
        {"Loading GUI fonts from: ", &platform->fontsPath},
        {"Loading GUI textures from: ", &platform->rootPath},
    };
    for (const auto& [label, path] : folders) {
        StdLib::LogStream() << LOG_PREFIX("GUI") << label << *path << std::endl;
        // The three folders feed one list, so two files with the same key end in the fatal error
        // of NeedLoadTexture even when they lie in different folders.
        CollectTextureFiles(*path, texFileNamesCollector.textureFileNames);
    }
    // At least one file is expected across the three folders together; a single folder may be
    // empty.
    Assert(!texFileNamesCollector.textureFileNames.empty());
    for (const std::string& name : texFileNamesCollector.textureFileNames) NeedLoadTexture(name);
}

GUI::TextureInterface* GUI_ZOR_Render::GetTexture(const std::string& name) {
    if (m_textures.empty()) ReloadGUITextures();
    if (GUI_ZOR_Texture* texture = FindTexture(name)) return texture;
    // An entry is made even for a name with no file behind it, so the caller gets a texture and
    // not null. The missing picture shows up only when Load runs.
    NeedLoadTexture(name);
    return FindTexture(name);
}

GUI::TextureInterface* GUI_ZOR_Render::LoadTexture(const std::string& name) {
    if (m_textures.empty()) ReloadGUITextures();
    return GetTexture(name);
}

// Makes a sprite of the image's size, hands it to the storage and copies the pixels in. The result
// is null when the sprite cannot be made or the image has no pixels.
GUI::TextureInterface* GUI_ZOR_Render::CreateTexture(const std::string& name, const GUI::ImageData& image) {
    using DWORD = uint32_t;
    eSprite* sprite = eSprite::Create(image.width, image.height);
    if (!sprite || !image.pixels) {
        // The storage does not hold the sprite yet, so it has to be released here.
        if (sprite) sprite->Release();
        return nullptr;
    }
    auto texture = std::make_unique<GUI_ZOR_Texture>(name, image.width, image.height, sprite);
    // From here the storage owns the sprite and the texture only points to it. The storage files
    // it under the full name, while m_textures uses the key.
    GUI_ZOR_TextureStorage::Enter(name, sprite);
    eSprite& itSurface = *sprite;
    // The copy below counts four bytes a pixel in rows without gaps: a 64 x 32 image is 8192
    // bytes.
    Assert(itSurface.PixelDepth() == sizeof(DWORD));
    std::memcpy(itSurface.Pixels(), image.pixels,
                static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * sizeof(DWORD));

    // The cache may still hold the sprite a replaced texture of the name had.
    const std::string key = GuiTextureKey(name);
    // Assigning the new texture deletes the old one under this key, so the cache is emptied first.
    if (m_textures.count(key) != 0) ResetCache();
    GUI_ZOR_Texture* result = texture.get();
    m_textures[key] = std::move(texture);
    return result;
}

// Drops the texture object but leaves its sprites in the storage, so a later texture of the same
// full name gets them without loading. Pointers handed out for the texture end here.
bool GUI_ZOR_Render::ReleaseTexture(const std::string& name) {
    const auto found = m_textures.find(GuiTextureKey(name));
    if (found == m_textures.end()) return false;
    m_textures.erase(found);
    ResetCache();
    return true;
}

}  // namespace Game
