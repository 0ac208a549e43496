#pragma once
// What the tests of visual components and windows share: component trees built in code, loaded
// windows that go again with the test, logic windows that log their hooks, and input events.
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GuiTest {

// A new initialised visual component of the class at (left, top) with the size, added as the
// last child of `parent` when one is given (otherwise owned by the caller). "can_be_outside" is
// set for a component without parent, so that it keeps its place on the screen.
GUI::VisualComponent* MakeVisual(const std::string& name, int left, int top, int width, int height,
                                 GUI::BaseComponent* parent = nullptr, const std::string& className = "VisualComponent");

// The process's colour table (red, white, black) while it lives: panels and the controls built on
// them resolve their "color" through it.
class ScopedColourTable {
public:
    ScopedColourTable();
    ~ScopedColourTable();
    ScopedColourTable(const ScopedColourTable&) = delete;
    ScopedColourTable& operator=(const ScopedColourTable&) = delete;
};

// Roots added to the application's loaded-window table, which empties (closing the window stack)
// when this goes.
class LoadedWindows {
public:
    LoadedWindows() = default;
    ~LoadedWindows();
    LoadedWindows(const LoadedWindows&) = delete;
    LoadedWindows& operator=(const LoadedWindows&) = delete;
    // The root laid out once (an update) and loaded under its own name.
    void Add(GUI::BaseComponent* root);
    // The window description of the sample's "resource/interface/Pansiel/windows/<file>" (a component
    // node under the document's root), loaded and added; null when it cannot be read.
    GUI::BaseComponent* AddSample(const std::string& file);
};

// A logic window that appends "<name>:<hook>" to a log for each hook.
class HookWindow : public GUI::LogicWindow {
public:
    HookWindow(const char* name, std::vector<std::string>* log) : LogicWindow(name), m_log(log) {}
    void OnOpen() override { Log("open"); }
    void OnClose() override { Log("close"); }
    void OnBecomeTop() override { Log("top"); }
    void OnLoseTop() override { Log("lose"); }
    int OnInput(const GUI::InputEvent&) override {
        Log("input");
        return takesInput ? 2 : 0;
    }
    void OnBeforeUpdate(float) override { Log("update"); }
    void OnBeforeDraw(float) override { Log("draw"); }

    bool takesInput = false;

private:
    void Log(const char* hook) {
        if (m_log) m_log->push_back(GetName() + ":" + hook);
    }
    std::vector<std::string>* m_log;
};

GUI::InputEvent MouseEvent(uint32_t flags, int x, int y, uint32_t button = GUI::InputEvent::LEFT_BUTTON);
GUI::InputEvent KeyEvent(uint32_t flags, uint32_t scanCode, uint32_t modifiers = 0);

}  // namespace GuiTest
