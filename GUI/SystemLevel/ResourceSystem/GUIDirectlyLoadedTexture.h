#pragma once
// A whole picture file drawn by its file name, for texture names that are neither a set nor a
// unit. Its size is the picture's, taken again from the render texture at each draw once the
// picture has been found; a name with no picture draws nothing.
#include <string>

#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"

namespace GUI {

class GUIDirectlyLoadedTexture : public GUITexture {
public:
    explicit GUIDirectlyLoadedTexture(const std::string& fileName);

    bool Draw(const Point& position, uint32_t colour) override;
    void SetSize(const Size& size) override { m_size = size; }
    Size GetSize() const override { return m_size; }
    const std::string& GetName() const override { return m_fileName; }
    TextureInterface* GetRenderTexture() const override { return nullptr; }

private:
    std::string m_fileName;
    Size m_size;
    // A render texture was found at construction or at an earlier draw.
    bool m_found = false;
};

}  // namespace GUI
