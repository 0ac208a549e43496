#pragma once
// A texture of the render back end, as the library sees it: a size in pixels.
namespace GUI {

class TextureInterface {
public:
    virtual ~TextureInterface() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};

}  // namespace GUI
