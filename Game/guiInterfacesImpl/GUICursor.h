#pragma once
// The cursor driver the interface application is given. The game draws its cursor through the
// engine, so this driver does nothing: no shape name, always shown and ready, points unmapped.
#include "GUI/SystemLevel/Interfaces/ICursor.h"

namespace Game {

class GUICursor : public GUI::ICursor {
public:
    void SetCursor(const std::string&) override {}
    std::string GetCursorName() override { return std::string(); }
    void Show() override {}
    void Hide() override {}
    bool IsShown() override { return true; }
    bool IsReady() override { return true; }
    bool Draw(float) override { return true; }
    void SetPosition(const GUI::Point&) override {}
    GUI::Point MapPoint(const GUI::Point& point) override { return point; }
    void Reserved1() override {}
    void Reserved2() override {}
    void SetOption(int) override {}
    void Reserved3() override {}
};

}  // namespace Game
