#pragma once
// Headless widgets: a dialog is a record with a name, a parent, its children (owned), flags
// (enabled, visible, modal) and a place in dialog units. Tests drive its handlers; input reaches
// the dialogs that hold the focus or the capture (engine/ui/Input.h), and a dialog that goes
// gives them up. The desktop
// (Desktop.h) is the root; pages and the "console" dialog are its children.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/core/IntrusiveRegistrator.h"
#include "engine/ui/Input.h"

namespace xUi {

class eDialog;

// What a child tells its parent: its notification code, the child, and a 16-bit field (for a
// click, the mouse button that made it: 256 left, 512 right).
struct eNotification {
    int code = 0;
    eDialog* from = nullptr;
    uint16_t field = 0;
};

class eDialog : public eEventable {
public:
    explicit eDialog(std::string name = {});
    ~eDialog() override;
    eDialog(const eDialog&) = delete;
    eDialog& operator=(const eDialog&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    eDialog* Parent() const { return m_parent; }

    // Takes the child in (owned) and calls its Create; returns it.
    eDialog* AddChild(std::unique_ptr<eDialog> child);
    // Calls the child's Destroy and frees it; false when it is not a child.
    bool RemoveChild(eDialog* child);
    // Hands the child over to the caller without calling its Destroy (null when it is not a
    // child): a dialog that destroys itself from its own handler is gone from its parent at once
    // and freed once the handler has returned.
    std::unique_ptr<eDialog> TakeChild(eDialog* child);
    // The direct child of that name, or null.
    eDialog* GetDialog(const std::string& name) const;
    const std::vector<std::unique_ptr<eDialog>>& Children() const { return m_children; }

    bool Enable() const { return m_enabled; }
    void Enable(bool on) { m_enabled = on; }
    bool Visible() const { return m_visible; }
    // Calls OnVisible when the flag changes.
    void Show(bool on);
    bool Modal() const { return m_modal; }
    void Modal(bool on) { m_modal = on; }

    void SetPlace(int x, int y, int width, int height) {
        m_x = x;
        m_y = y;
        m_width = width;
        m_height = height;
    }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The hint shown over the dialog.
    const std::string& Hint() const { return m_hint; }
    void Hint(std::string hint) { m_hint = std::move(hint); }

    // Tells the parent (nothing without one): the code, or what MapNotify maps it to.
    void NotifyParent(int code, uint16_t field = 0);
    // A code of this dialog reaches the parent as another ("the tree's 4358 reaches the box as
    // 265"); a code mapped again takes the last mapping.
    void MapNotify(int from, int to);

    // Handlers.
    virtual void Create() {}
    virtual void Destroy() {}
    virtual void OnVisible(bool) {}
    virtual void OnNotify(int) {}
    // A child's notification; the default hears only its code.
    virtual void OnNotifyFrom(const eNotification& notification) { OnNotify(notification.code); }
    // Input (xUi::ProcessInput): answer whether the dialog took the event.
    virtual bool OnMouse(const xInput::eEvent&) { return false; }
    virtual bool OnKeyDown(const xInput::eEvent&) { return false; }
    virtual bool OnKeyUp(const xInput::eEvent&) { return false; }
    virtual bool OnScroll(int) { return false; }

protected:
    // Hands a child's notification on to the parent unchanged (containers).
    void PassToParent(const eNotification& notification) {
        if (m_parent) m_parent->OnNotifyFrom(notification);
    }

private:
    std::string m_name;
    std::string m_hint;
    std::vector<std::pair<int, int>> m_notifyMap;
    eDialog* m_parent = nullptr;
    std::vector<std::unique_ptr<eDialog>> m_children;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_modal = false;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

// Dialog classes registered by name ("main_page", "quest_editor"): a page or a tool window is
// created from its record the first time it is asked for.
using eDialogInfo = eIntrusiveRegInfo<eDialog, std::string>;
using eDialogRegistry = eIntrusiveRegistrator<eDialogInfo, eDialog>::eDef;

// Appends a dialog class record (once).
void RegisterDialog(eDialogInfo& info);

}  // namespace xUi
