#pragma once
// The interface library's text component, class "Label": a visual component that shows its
// "caption" in a named font ("font") and colour ("font_color"), aligned by "text_align".
//
// This part holds the properties other components link to and write; laying the text out and
// drawing it join it with the text controls.
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

class Label : public VisualComponent {
public:
    Label() { m_className = "Label"; }
    void FillProperties() override;
};

}  // namespace GUI
