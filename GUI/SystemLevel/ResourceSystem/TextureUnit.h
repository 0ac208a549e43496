#pragma once
// One rectangle of a texture resource, drawn as one textured quad. Without "stretch" a unit
// always draws at the rectangle's own size and SetSize only stores; with it, at the size last set
// (at first the rectangle's).
#include <string>

#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"

namespace GUI {

struct TextureResource;

// A unit as "texture_units.xml" describes it.
struct TextureUnitDescription {
    std::string name;          // upper-cased
    std::string resourceName;  // a texture resource, upper-cased
    unsigned int tuv = 0;      // the rectangle's index in the resource's plain resource
    int mirror = 0;            // MIRROR_HORIZONTAL | MIRROR_VERTICAL
    bool stretch = false;
    bool filtering = false;
};

class TextureUnit : public GUITexture {
public:
    // A texture resource that does not exist, or one without a plain resource, is logged and
    // fails a check; the unit then draws nothing.
    explicit TextureUnit(const TextureUnitDescription& description);

    bool Draw(const Point& position, uint32_t colour) override;
    void SetSize(const Size& size) override { m_size = size; }
    Size GetSize() const override;
    const std::string& GetName() const override { return m_description.name; }
    TextureInterface* GetRenderTexture() const override { return m_renderTexture; }

    const TextureUnitDescription& GetDescription() const { return m_description; }

private:
    // The rectangle's size in whole pixels.
    Size NaturalSize() const;

    TextureUnitDescription m_description;
    Size m_size;
    TextureResource* m_resource = nullptr;
};

}  // namespace GUI
