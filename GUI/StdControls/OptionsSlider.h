#pragma once
// The standard class "OptionsSlider", registered so that skins can make it. For now a panel: its own
// properties and behaviour join it with the control itself.
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class OptionsSlider : public Panel {
public:
    OptionsSlider() { m_className = "OptionsSlider"; }
};

}  // namespace GUI
