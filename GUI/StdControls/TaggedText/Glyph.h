#pragma once
// Something laid out in tagged text: a character or a line of them. The context's position says
// whose style applies.
#include "GUI/StdControls/TaggedText/GlyphContext.h"

namespace GUI::TaggedText {

class Glyph {
public:
    virtual ~Glyph() = default;
    virtual void Draw(GlyphContext& context) = 0;
    virtual int GetWidth(GlyphContext& context) = 0;
    virtual int GetHeight(GlyphContext& context) = 0;
    virtual int GetBaseline(GlyphContext& context) = 0;
};

}  // namespace GUI::TaggedText
