#pragma once
// The standard class "Edit", registered so that skins can make it. For now a panel: its own
// properties and behaviour join it with the control itself.
#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class Edit : public Panel {
public:
    Edit() { m_className = "Edit"; }
};

}  // namespace GUI
