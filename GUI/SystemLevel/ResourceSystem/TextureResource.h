#pragma once
// A picture file paired with the table of its rectangles.
#include <string>

namespace GUI {

class PlainResource;

struct TextureResource {
    // The picture file, upper-cased: the render back end's texture name.
    std::string textureFile;
    // Not owned; null when the TUV file could not be loaded.
    PlainResource* plainResource = nullptr;
};

}  // namespace GUI
