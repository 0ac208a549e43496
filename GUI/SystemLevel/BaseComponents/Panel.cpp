/*
 * Draws a tinted texture as a component. The layout turns the "color" text into a number and the
 * texture name into a texture, and keeps both until the text, the palette or the name changes;
 * Draw works from these kept results. The size step runs in the layout and again before each draw,
 * as it may write the panel's size or the texture's. Effects enter through the base class, which
 * calls EffectStep: fades change the current colour, scrolls change position properties.
 */
#include "GUI/SystemLevel/BaseComponents/Panel.h"

#include <algorithm>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/GUIUtils/FadedColour.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "StdLibrary/Std/StringCase.h"

namespace GUI {

const Panel::PanelPropertyIds& Panel::PanelIds() {
    // The ids fill the struct by position, so their order must match its fields.
    static const PanelPropertyIds ids{GetPropertyId("texture"), GetPropertyId("adjust_bounds"), GetPropertyId("color")};
    return ids;
}

void Panel::FillProperties() {
    AddProperty("texture", "");
    AddProperty("adjust_bounds", true);
    AddProperty("color", "white");
    (void)PanelIds();
    VisualComponent::FillProperties();
}

void Panel::FillEvents() { VisualComponent::FillEvents(); }

bool Panel::UpdateLayout() {
    VisualComponent::UpdateLayout();
    const PanelPropertyIds& ids = PanelIds();
    // The look-up lowers the text and searches the palette: done again only when the text or
    // the palette changed since the last layout.
    const std::string& colorText = StringRef(ids.color);
    const unsigned palette = Dwcolors::ColorTable::Generation();
    if (!m_colourKnown || palette != m_palette || colorText != m_colorText) {
        m_colorText = colorText;
        m_palette = palette;
        m_colour = static_cast<uint32_t>(Dwcolors::LookUpColor(m_colorText));
        // A colour looked up at generation 0 is not kept: the look-up runs again at each layout
        // until the generation moves on.
        m_colourKnown = palette != 0;
    }
    const uint32_t colour = m_colour;
    // With no effect running, current and base colour both follow "color". During one the base
    // stays as it was, so the fade keeps its reference.
    if (IsEffectFinished())
        m_currentColour = m_baseColour = colour;
    else
        m_currentColour = FadedColour(colour, m_baseColour, FadeFactor(GetEffectProgress()));
    const std::string& textureName = StringRef(ids.texture);
    // Comparing names, not textures, lets a look set through SetDrawnTexture survive layouts that
    // leave "texture" alone.
    if (textureName != m_textureName) {
        m_texture = GUITexturesManager::Instance().GetTexture(textureName);
        m_textureName = textureName;
    }
    GetTextureSize();
    return true;
}

Size Panel::GetTextureSize() {
    if (!m_texture) return Size{};
    const PropertyIdSet& ids = Ids();
    const bool adjust = GetBool(PanelIds().adjustBounds);
    const bool stretch = GetBool(ids.stretch);
    if (adjust && !stretch) {
        const Size size = m_texture->GetSize();
        Write(ids.width, size.width);
        Write(ids.height, size.height);
        return size;
    }
    if (!adjust && stretch) {
        // A width of 100 with borders of 5 and 5 makes the texture 110 wide.
        const Size size{GetInt(ids.width) + GetInt(ids.leftBorder) + GetInt(ids.rightBorder),
                        GetInt(ids.height) + GetInt(ids.topBorder) + GetInt(ids.bottomBorder)};
        m_texture->SetSize(size);
        return size;
    }
    return m_texture->GetSize();
}

bool Panel::Draw(float seconds) {
    // Repeated after the layout because a derived control may have swapped the texture since.
    GetTextureSize();
    const bool outlines = VisualComponent::Draw(seconds);
    if (!m_texture) return outlines;
    const Rect& outer = GetOuterRect();
    return m_texture->Draw(Point{outer.x, outer.y}, m_currentColour) && outlines;
}

// The distances must be set before the base call, which runs EffectStep(0) at once and so already
// uses them.
void Panel::StartEffect(const std::string& type, bool show, bool hide) {
    const PropertyIdSet& ids = Ids();
    if (type == "SCROLL_LEFT" || type == "SCROLL_RIGHT") m_scrollX = -GetInt(ids.width);
    if (type == "SCROLL_TOP" || type == "SCROLL_BOTTOM") m_scrollY = -GetInt(ids.height);
    // Must come before the base start, which clears "align". Right-aligned in a parent 800 wide, a
    // panel 200 wide gets "right" -200 and so left 800 + 200 - 200 = 800, just outside the parent.
    if (show && type == "SCROLL_RIGHT") {
        Write(ids.right, m_scrollX);
        ApplyAlignment();
    }
    if (show && type == "SCROLL_BOTTOM") {
        Write(ids.bottom, m_scrollY);
        ApplyAlignment();
    }
    VisualComponent::StartEffect(type, show, hide);
}

bool Panel::EffectStep(float progress) {
    const bool finished = VisualComponent::EffectStep(progress);
    const PropertyIdSet& ids = Ids();
    const float factor = FadeFactor(progress);
    std::string type = GetString(ids.effectType);
    StdLib::ToUpper(type);
    if (type.empty() || type == "FADE") {
        m_currentColour = FadedColour(m_currentColour, m_baseColour, factor);
    } else if (type == "SCROLL_LEFT") {
        // Alignment would place the panel again, so it is off while the slide writes "left".
        // Update restores the saved text after the last step.
        SetPropertyValueById(ids.align, PropertyValue(""));
        Write(ids.left, static_cast<int>(static_cast<float>(m_scrollX) * factor));
    } else if (type == "SCROLL_RIGHT") {
        Write(ids.right, static_cast<int>(static_cast<float>(m_scrollX) * factor));
    } else if (type == "SCROLL_TOP") {
        SetPropertyValueById(ids.align, PropertyValue(""));
        Write(ids.top, static_cast<int>(static_cast<float>(m_scrollY) * factor));
    } else if (type == "SCROLL_BOTTOM") {
        Write(ids.bottom, static_cast<int>(static_cast<float>(m_scrollY) * factor));
    }
    return finished;
}

}  // namespace GUI
