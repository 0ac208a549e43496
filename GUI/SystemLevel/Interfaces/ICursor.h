#pragma once
// The mouse cursor the game draws. It is handed to the application directly, not through the
// platform-interface registry.
#include <string>

#include "GUI/GUIUtils/Point.h"

namespace GUI {

class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCursor(const std::string& shapeName) = 0;
    virtual std::string GetCursorName() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() = 0;
    virtual bool IsReady() = 0;
    // After the windows, every frame.
    virtual bool Draw(float dt) = 0;
    // With the position of each positional input event.
    virtual void SetPosition(const Point& point) = 0;
    virtual Point MapPoint(const Point& point) = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void SetOption(int option) = 0;
    virtual void Reserved3() = 0;
};

}  // namespace GUI
