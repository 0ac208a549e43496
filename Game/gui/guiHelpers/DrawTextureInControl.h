#pragma once
// Draws a texture into a control's rectangle as one white quad through the current render
// interface: stretched over the whole rectangle, or scaled to fit and centred.
#include <string>

namespace GUI {
class TextureInterface;
}

namespace Game::Ui {

void DrawTextureInControl(GUI::TextureInterface* texture, const std::string& windowName,
                          const std::string& componentName, bool stretch);
// The source size is the given one, or the texture's when either is below 1.
void DrawTextureInControlSized(GUI::TextureInterface* texture, const std::string& windowName,
                               const std::string& componentName, int width, int height, bool stretch);

}  // namespace Game::Ui
