#pragma once
// The rectangles of one texture, read from a TUV file or made from pixel rectangles.
//
// TUV text (whitespace-separated tokens):
//   TUVTXT
//   TUVCOUNT n
//   TUVBASE W H            the texture's size in pixels
//   x0 y0 x1 y1 ...        n lines, one rectangle each; the rest of a line is skipped
// With W and H above 0 a rectangle becomes u = (x + 0.5) / W, v = (y + 0.5) / H; otherwise the
// four numbers are texture coordinates already.
#include <string>
#include <string_view>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/ResourceSystem/TUV.h"

namespace GUI {

class IFileStreamProvider;

class PlainResource {
public:
    // The size in pixels that the coordinates were measured on.
    float width = 0.0f;
    float height = 0.0f;
    std::vector<TUV> tuvs;

    // Reads a TUV file through the provider. False when the file cannot be opened or is not TUV
    // text, when its count is 0 or larger than its bytes can hold, or when the text ends more than
    // one entry short; a single missing last entry stays the whole texture, with an error-log
    // line. Every refusal is logged with the file's name.
    bool DirectLoadTUVArray(IFileStreamProvider& provider, const std::string& path);
    // The same over text in hand; `path` names it in the log.
    bool ReadTUVText(std::string_view text, const std::string& path);
    // Replaces the rectangles with pixel rectangles measured on a texture of `size`.
    void FillFromRects(const Size& size, const std::vector<PixelRect>& rects);

    // The rectangle at the index; the whole texture when there is none.
    const TUV& GetTUV(long long index) const;
    PixelSize GetPixelSize(const TUV& tuv) const;
    int GetTUVCount() const { return static_cast<int>(tuvs.size()); }

private:
    // The rectangle x0 y0 x1 y1 measured on a texture of w × h (taken as texture coordinates
    // when either is not above 0).
    static TUV FromPixels(float x0, float y0, float x1, float y1, float w, float h);
};

}  // namespace GUI
