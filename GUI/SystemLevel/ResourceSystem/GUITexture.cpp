/*
 * Remembers the last render texture asked for, together with its file name.
 */
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"

#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"

namespace GUI {

TextureInterface* GUITexture::FetchRenderTexture(const std::string& textureFile) {
    // A null answer is remembered too, so a missing file is not asked for again until another name
    // comes between.
    if (textureFile != m_fetchedName) {
        m_renderTexture = System::GetRender()->GetTexture(textureFile);
        m_fetchedName = textureFile;
    }
    return m_renderTexture;
}

}  // namespace GUI
