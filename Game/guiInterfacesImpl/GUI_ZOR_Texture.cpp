/*
 * Turns a texture's name into engine sprites on demand and remembers the outcome, found or
 * missing, so later calls of Load return at once.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"

#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/render/Sprite.h"

namespace Game {

void GUI_ZOR_Texture::Load() {
    if (m_sprite || m_missingReported) return;
    const auto [sprite, filtered] = GUI_ZOR_TextureStorage::GetSprite(m_name);
    if (sprite) {
        m_sprite = sprite;
        m_filteredSprite = filtered;
        // The size comes from the sprite's region: a left of 0 and a right of 64 give a width of
        // 64.
        m_width = sprite->Region().right - sprite->Region().left;
        m_height = sprite->Region().bottom - sprite->Region().top;
        return;
    }
    // Without the checker either, the message would otherwise come with every batch.
    m_missingReported = true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "ERROR: GUI Sprite '" << m_name << "' not found - call GUI designer!"
                                            << xConsole::endl;
    // Only the plain checker sprite is taken, so GetFilteredSprite stays null for a missing
    // picture.
    m_sprite = GUI_ZOR_TextureStorage::GetSprite(kCheckerSprite).first;
}

}  // namespace Game
