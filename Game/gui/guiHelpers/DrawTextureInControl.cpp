/*
 * Works out where a texture goes inside a named control and hands the renderer one quad. The
 * unsized call passes 0 by 0, which makes the sized one take the texture's own dimensions. A
 * missing texture or control, or an empty rectangle, draws nothing.
 */
#include "Game/gui/guiHelpers/DrawTextureInControl.h"

#include <algorithm>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Interfaces/TextureInterface.h"

namespace Game::Ui {

void DrawTextureInControl(GUI::TextureInterface* texture, const std::string& windowName,
                          const std::string& componentName, bool stretch) {
    DrawTextureInControlSized(texture, windowName, componentName, 0, 0, stretch);
}

void DrawTextureInControlSized(GUI::TextureInterface* texture, const std::string& windowName,
                               const std::string& componentName, int width, int height, bool stretch) {
    if (!texture) return;
    // One bad dimension replaces both, so a given width is never paired with the texture's height.
    if (width < 1 || height < 1) {
        width = texture->GetWidth();
        height = texture->GetHeight();
    }
    // The texture itself may report no size, and the scale below divides by these values.
    if (width <= 0 || height <= 0) return;
    GUI::BaseComponent* found = GUI::Application::Instance().FindComponent(windowName, componentName);
    GUI::VisualComponent* component = found ? found->AsVisual() : nullptr;
    if (!component) return;
    const GUI::Rect rect = component->GetAbsolutePosition();
    if (rect.width <= 0 || rect.height <= 0) return;
    int left = rect.x;
    int top = rect.y;
    // The drawn area is one larger than the rectangle each way; the corners take that one off
    // again.
    int drawnWidth = rect.width + 1;
    int drawnHeight = rect.height + 1;
    if (!stretch) {
        // The smaller ratio keeps the whole picture inside. For a 100 by 50 area and a 64 by 64
        // texture the ratios are 1.5625 and 0.78125, so it is drawn 50 by 50 and moved right by
        // 25.
        const float scale = std::min(static_cast<float>(drawnWidth) / static_cast<float>(width),
                                     static_cast<float>(drawnHeight) / static_cast<float>(height));
        const int fittedWidth = static_cast<int>(static_cast<float>(width) * scale);
        const int fittedHeight = static_cast<int>(static_cast<float>(height) * scale);
        left += (drawnWidth - fittedWidth) / 2;
        top += (drawnHeight - fittedHeight) / 2;
        drawnWidth = fittedWidth;
        drawnHeight = fittedHeight;
    }
    // The far corner is inclusive: x 10 and width 99 give a drawn width of 100 and a right edge of
    // 109.
    const GUI::RectCorners corners =
        GUI::RectCorners::Box(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + drawnWidth - 1),
                              static_cast<float>(top + drawnHeight - 1));
    GUI::System::GetRender()->DrawTexture(texture, GUI::Color{255, 255, 255, 255}, GUI::RectCorners::FullTexture(),
                                          corners, false);
}

}  // namespace Game::Ui
