#pragma once
// The visual component that draws something, class "Panel": an optional texture ("texture", a
// texture set, unit or picture by name) tinted with a named colour ("color"), sized to itself
// ("adjust_bounds" without "stretch") or to the panel ("stretch" without "adjust_bounds"). A fade
// scales the current opacity from the colour's; the scroll effects ("SCROLL_LEFT", "SCROLL_RIGHT",
// "SCROLL_TOP", "SCROLL_BOTTOM") slide the panel in or out by its own width or height. Most
// controls derive from it.
#include <cstdint>
#include <string>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

class GUITexture;

class Panel : public VisualComponent {
public:
    struct PanelPropertyIds {
        int texture, adjustBounds, color;
    };
    static const PanelPropertyIds& PanelIds();

    Panel() { m_className = "Panel"; }

    void FillProperties() override;
    void FillEvents() override;
    // The visual layout, then the colour, the texture when its name changed, and the size step.
    bool UpdateLayout() override;
    // The size step, the editor outlines, then the texture into the outer rectangle.
    bool Draw(float seconds) override;
    bool EffectStep(float progress) override;
    // The scroll distances, then the visual component's start.
    void StartEffect(const std::string& type, bool show, bool hide) override;

    // (0, 0) without a texture; with "adjust_bounds" and not "stretch" the texture's size, which
    // also becomes "width" and "height"; with "stretch" and not "adjust_bounds" the panel's size
    // with its borders, which the texture takes; otherwise the texture's size.
    Size GetTextureSize();
    // The colour drawn with (0xAARRGGBB): "color" with the running fade.
    uint32_t GetColor() const { return m_currentColour; }
    GUITexture* GetTexture() const { return m_texture; }

protected:
    // What the next size step and draw use, until "texture" names another one: controls that
    // swap looks (the button) put the look's texture here before they draw.
    void SetDrawnTexture(GUITexture* texture) { m_texture = texture; }

private:
    GUITexture* m_texture = nullptr;
    std::string m_textureName;
    uint32_t m_currentColour = 0xFF000000u;
    uint32_t m_baseColour = 0xFF000000u;
    // "color" as last looked up, the palette generation it was looked up in, and its value.
    std::string m_colorText;
    unsigned m_palette = 0;
    uint32_t m_colour = 0;
    bool m_colourKnown = false;
    int m_scrollX = 0;
    int m_scrollY = 0;
};

}  // namespace GUI
