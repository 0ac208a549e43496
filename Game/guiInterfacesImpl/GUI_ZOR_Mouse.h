#pragma once
// The interface library's mouse on the engine's mouse device; a connected game pad's left stick
// moves the cursor while the real mouse stays still (700 pixels a second at full deflection,
// growing with the square of the deflection). Game code outside the interface reads the cursor
// position here too.
#include <cstddef>

#include "GUI/SystemLevel/Interfaces/MouseInterface.h"

namespace Game {

class GUI_ZOR_Mouse : public GUI::MouseInterface {
public:
    // Pixels a second the stick moves the cursor at full deflection.
    static constexpr float kStickSpeed = 700.0f;

    static GUI_ZOR_Mouse& Instance();
    static void ResetForTests();

    bool Update(float dt) override;
    // Puts the engine mouse (when there is one) and the system cursor at the point of the render
    // window's client area.
    void SetCursorPosition(const GUI::Point& point);
    // The centre of the screen becomes the cursor's place (start-up without a mouse device).
    void CenterCursor();

    GUI::Point GetSourcePosition() const { return m_source; }
    // Wheel turns gathered since the last frame; the frame's wheel movement is minus this.
    int wheelAccumulator = 0;

private:
    GUI::Point m_source{NO_POSITION, NO_POSITION};
    GUI::Point m_previousSource{0, 0};
    float m_floatX = static_cast<float>(NO_POSITION);
    float m_floatY = static_cast<float>(NO_POSITION);
};

}  // namespace Game
