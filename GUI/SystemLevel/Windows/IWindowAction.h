#pragma once
// A listener of a window's pointer hooks. The base passes each hook on to its own listeners, in
// the order they were added, so listeners chain: a visual window tells the window stack, which
// tells the hint window.
//
// Listeners are plain pointers, not owned: a listener leaves every list it is in before it goes.
#include <vector>

namespace GUI {

class VisualComponent;

class IWindowAction {
public:
    IWindowAction() = default;
    virtual ~IWindowAction() = default;
    IWindowAction(const IWindowAction&) = delete;
    IWindowAction& operator=(const IWindowAction&) = delete;

    // The pointer entered or left the component.
    virtual void OnMouseEnter(VisualComponent* component);
    virtual void OnMouseExit(VisualComponent* component);
    // A release over the component that took the press, and a double click on it.
    virtual void OnClick(VisualComponent* component);
    virtual void OnDoubleClick(VisualComponent* component);

    // False for null and for a listener already listed.
    bool AddListener(IWindowAction* listener);
    // False when it was not listed.
    bool RemoveListener(IWindowAction* listener);
    const std::vector<IWindowAction*>& GetListeners() const { return m_listeners; }

private:
    template <class Call>
    void Tell(Call call);

    std::vector<IWindowAction*> m_listeners;
};

}  // namespace GUI
