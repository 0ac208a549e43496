#pragma once
// The texture resources by name, read from textures documents ("textures.xml", and "fonts.xml"
// for the fonts' pictures). Texture units, sets and fonts keep pointers to the records, so a
// record is never freed while the interface runs: an entry read again under its name is updated
// in place.
//
// Textures document: a root of any name with one child per texture (any name), attributes
// "name", "tex_file" and "tuv_file" (all required, all upper-cased when read).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResource.h"
#include "GUI/SystemLevel/ResourceSystem/TUV.h"

namespace GUI {

class IFileStreamProvider;

// One per process (Instance), made on first use; ResetForTests deletes it with all it holds.
class TextureResourceManager : public ProcessInstance<TextureResourceManager> {
public:

    // Reads a textures document; the TUV files come from the plain resources manager. False,
    // logged, when the document cannot be opened or has no entries. A missing attribute throws
    // TXML::EValueNotFound.
    bool LoadResourceXML(const std::string& fileName, IFileStreamProvider* provider);
    // The record of that (upper-cased) name, or null.
    TextureResource* Find(const std::string& name) const;
    // Loads the TUV file and enters a record; false when no resource was loaded.
    bool Add(const std::string& name, const std::string& textureFile, const std::string& tuvFile);
    // A plain resource from pixel rectangles under the name, and a record whose texture file is
    // the name itself.
    TextureResource* AddFromData(const std::string& name, const Size& size, const std::vector<PixelRect>& rects);
    // Removes the record and its plain resource; nothing when absent.
    void Remove(const std::string& name);

private:
    TextureResource* Enter(const std::string& name, const std::string& textureFile, PlainResource* plainResource);

    std::map<std::string, std::unique_ptr<TextureResource>> m_resources;
};

}  // namespace GUI
