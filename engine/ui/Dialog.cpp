/*
 * Holds the dialog tree: each parent owns its children, and each child points back to its parent.
 * AddChild and RemoveChild run the Create and Destroy handlers, while notifications climb from
 * child to parent, with their codes translated on the way.
 */
#include "engine/ui/Dialog.h"

#include <algorithm>

namespace xUi {

eDialog::eDialog(std::string name) : m_name(std::move(name)) {}

eDialog::~eDialog() { ForgetDialog(this); }

eDialog* eDialog::AddChild(std::unique_ptr<eDialog> child) {
    if (!child) return nullptr;
    // The parent link and the place in the list are both set before Create runs, so that handler
    // can already use them.
    child->m_parent = this;
    eDialog* raw = child.get();
    m_children.push_back(std::move(child));
    raw->Create();
    return raw;
}

bool eDialog::RemoveChild(eDialog* child) {
    const auto it = std::find_if(m_children.begin(), m_children.end(),
                                 [child](const std::unique_ptr<eDialog>& c) { return c.get() == child; });
    if (it == m_children.end()) return false;
    // Ownership moves out before the erase, so the child outlives its slot: Destroy runs with the
    // parent link still set, and the child is freed on return.
    std::unique_ptr<eDialog> owned = std::move(*it);
    m_children.erase(it);
    owned->Destroy();
    return true;
}

std::unique_ptr<eDialog> eDialog::TakeChild(eDialog* child) {
    const auto it = std::find_if(m_children.begin(), m_children.end(),
                                 [child](const std::unique_ptr<eDialog>& c) { return c.get() == child; });
    if (it == m_children.end()) return nullptr;
    std::unique_ptr<eDialog> owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

eDialog* eDialog::GetDialog(const std::string& name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
    }
    return nullptr;
}

void eDialog::Show(bool on) {
    if (m_visible == on) return;
    m_visible = on;
    OnVisible(on);
}

void eDialog::NotifyParent(int code, uint16_t field) {
    if (!m_parent) return;
    // One mapping is applied at most: with 1 to 2 and 2 to 3, code 1 arrives as 2.
    for (const auto& [from, to] : m_notifyMap) {
        if (from == code) {
            code = to;
            break;
        }
    }
    m_parent->OnNotifyFrom(eNotification{code, this, field});
}

void eDialog::MapNotify(int from, int to) {
    // Replacing the entry in place keeps one mapping for each source code.
    for (auto& entry : m_notifyMap) {
        if (entry.first == from) {
            entry.second = to;
            return;
        }
    }
    m_notifyMap.emplace_back(from, to);
}

void RegisterDialog(eDialogInfo& info) { eDialogRegistry::Get().Append(info); }

}  // namespace xUi
