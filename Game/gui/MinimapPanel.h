#pragma once
// The one component class the game adds to the library's standard set, "MinimapPanel": a panel
// whose drawing a game window may replace with its own (the in-game window draws the minimap on
// its "PANEL_minimap" this way).
#include <functional>

#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class MinimapPanel : public Panel {
public:
    static constexpr const char* kClassName = "MinimapPanel";
    // Takes the frame time in seconds.
    using DrawCallback = std::function<int(float)>;

    MinimapPanel();

    // The callback when one is set, else the panel's own drawing.
    bool Draw(float seconds) override;

    // Stores the callback (null removes it) on the component when it is a minimap panel; any
    // other component is left alone (false).
    static bool SetDrawCallback(BaseComponent* component, DrawCallback callback);

private:
    DrawCallback m_drawCallback;
};

}  // namespace GUI
