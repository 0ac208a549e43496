#pragma once
// The standard class "ControlsList", registered so that skins can make it. For now a panel: its own
// properties and behaviour join it with the control itself.
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class ControlsList : public Panel {
public:
    ControlsList() { m_className = "ControlsList"; }
};

}  // namespace GUI
