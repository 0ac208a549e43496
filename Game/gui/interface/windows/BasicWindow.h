#pragma once
// The base of every game window: a logic window of the interface library bound by its id to the
// window of that name in the loaded layouts. Shown, it clears the root's hint text, fills its
// controls (Refresh) and lets the templates reach the top window's components again; while a
// cut scene holds the interface it swallows all input.
//
// BaseWindow<T> joins the base with the registrator that keeps T's single instance:
//   class CreditsWindow : public BaseWindow<CreditsWindow> {
//   public:
//       static constexpr const char* kWindowName = "CREDITS";
//       static constexpr const char* kClassName = "Game::Ui::CreditsWindow";
//       CreditsWindow() : BaseWindow(kWindowName) {}
//   };
#include <string>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"

namespace Game::Ui {

class BasicWindow : public GUI::LogicWindow {
public:
    // A null id is the empty id.
    explicit BasicWindow(const char* windowId) : GUI::LogicWindow(windowId ? windowId : "") {}

    // Shown: the root's "hint_text" (when it has one) emptied, Refresh, the templates re-applied.
    void OnOpen() override;
    // 2 (taken) while the scene's cut-scene manager blocks the interface, else 0.
    int OnInput(const GUI::InputEvent& event) override;
    // Where each window fills its controls.
    virtual void Refresh() {}

    // The shown value of the window's counter of that name by its index; nothing for a control
    // that is missing or no counter, or an index outside its values.
    void SetCounterValue(const std::string& controlName, int value);
    // The index of the counter's shown value; 0 for a control that is missing or no counter.
    int GetCounterValue(const std::string& controlName);

    // The handle of the window's list of that name; with `clear` the list is emptied first.
    static ControlsListWrap GetList(const GUI::LogicWindow& window, const std::string& listName, bool clear) {
        return ControlsListWrap(window, listName, clear);
    }
};

template <class T>
class BaseWindow : public BasicWindow, public GUI::LogicWindowRegistrator<T> {
public:
    explicit BaseWindow(const char* windowId) : BasicWindow(windowId) {}
    // The single instance (an assertion and null before it is made or after it is gone).
    static T* Instance() { return GUI::LogicWindowRegistrator<T>::Get(); }
    // The instance while the windows are made, else null.
    static T* Existing() {
        return GUI::LogicWindowManager::IsInitialize() ? dynamic_cast<T*>(GUI::LogicWindowManager::Find(T::kWindowName)) : nullptr;
    }
};

}  // namespace Game::Ui
