#include "GUI/StdControls/Label.h"

namespace GUI {

void Label::FillProperties() {
    VisualComponent::FillProperties();
    AddProperty("font", "INT00B");
    AddProperty("font_color", "WHITE");
    AddProperty("caption", "Label");
    AddProperty("text_align", "TAL_LEFT");
}

}  // namespace GUI
