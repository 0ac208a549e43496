#include "GUI/SystemLevel/BaseComponents/Panel.h"

#include <algorithm>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/GUIUtils/FadedColour.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"

namespace GUI {

const Panel::PanelPropertyIds& Panel::PanelIds() {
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
    m_colorText = GetString(ids.color);
    const auto colour = static_cast<uint32_t>(Dwcolors::LookUpColor(m_colorText));
    if (IsEffectFinished())
        m_currentColour = m_baseColour = colour;
    else
        m_currentColour = FadedColour(colour, m_baseColour, FadeFactor(GetEffectProgress()));
    const std::string textureName = GetString(ids.texture);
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
        const Size size{GetInt(ids.width) + GetInt(ids.leftBorder) + GetInt(ids.rightBorder),
                        GetInt(ids.height) + GetInt(ids.topBorder) + GetInt(ids.bottomBorder)};
        m_texture->SetSize(size);
        return size;
    }
    return m_texture->GetSize();
}

bool Panel::Draw(float seconds) {
    GetTextureSize();
    const bool outlines = VisualComponent::Draw(seconds);
    if (!m_texture) return outlines;
    const Rect& outer = GetOuterRect();
    return m_texture->Draw(Point{outer.x, outer.y}, m_currentColour) && outlines;
}

bool Panel::EffectStep(float progress) {
    const bool finished = VisualComponent::EffectStep(progress);
    if (IsFadeEffect()) m_currentColour = FadedColour(m_currentColour, m_baseColour, FadeFactor(progress));
    return finished;
}

}  // namespace GUI
