#pragma once
// A leaf state. Activate and Deactivate keep the active flag and call the hooks that game states
// override: OnActivate (call the base first; answer false to refuse the activation) and
// OnDeactivate (call the base after your own work). A game state also provides ReceiveEvent and
// Subscribe, and StateClassName.
#include "gamestates/IStateTreeItem.h"

namespace GameStates {

class State : public IStateTreeItem {
public:
    using IStateTreeItem::IStateTreeItem;

    // Activating an active state is reported and goes on. The state is marked active before
    // OnActivate runs; when OnActivate refuses, EInvalidEvent is thrown and the state stays active.
    void Activate(const eEvent& event) override;
    // Deactivating an inactive state is reported and goes on; marks inactive, then OnDeactivate.
    void Deactivate() override;
    void DumpInfo(std::ostream& out, bool html) override;
    void SaveXGML(std::ostream& out, int& counter, int depth) override;

    // Writes "<full path> activated on "<event name>"" to the console and accepts.
    virtual bool OnActivate(const eEvent& event);
    // Writes "<full path> deactivated" to the console.
    virtual void OnDeactivate();

    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
};

}  // namespace GameStates
