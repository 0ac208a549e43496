/*
 * Keeps the open windows in one list sorted by layer and carries input, updates and drawing
 * through it. Push and Remove change the list and with it m_top, which is a copied entry rather
 * than an index, so that inserting and erasing cannot shift it. Input walks from the first entry
 * and ends at a modal window, while drawing walks backwards. Walks that call window hooks go by
 * index, since a hook may change the list.
 */
#include "GUI/SystemLevel/Windows/StackWindow.h"

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

const StackWindow::WindowInfo StackWindow::EMPTY_ENTRY{nullptr, 4, 0};

StackWindow::StackWindow() { m_entries.reserve(16); }

int StackWindow::IndexOf(const LogicWindow* window) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].root == window) return static_cast<int>(i);
    return -1;
}

// Deactivates the old top while m_top still names it, then tells the new one that it is on top,
// and activates it last. An entry of layer 0 changes nothing, so opening an overlay leaves the top
// where it was.
void StackWindow::SetTop(const WindowInfo& entry, bool activate) {
    if (entry.root == m_top.root || entry.layer == 0) return;
    if (m_top.root) m_top.root->Deactivate();
    m_top = entry;
    if (entry.root) {
        entry.root->NotifyTop();
        if (activate) entry.root->Activate();
    }
}

void StackWindow::Push(LogicWindow* window, int layer, int flags) {
    if (!window || IsTopWindow(window)) return;
    const int present = IndexOf(window);
    const bool isNew = present < 0;
    // The old entry goes before the search for a place, so that the window is not compared with
    // itself.
    if (!isNew) m_entries.erase(m_entries.begin() + present);

    // The sum is zero only while width and height are both 0, so the renderer is asked just until
    // a size is known.
    if (m_screenWidth * m_screenWidth + m_screenHeight * m_screenHeight == 0) {
        if (const ScreenInfo* screen = System::GetRender()->GetScreenSize()) {
            m_screenWidth = screen->width;
            m_screenHeight = screen->height;
        }
    }
    window->SetSize(m_screenWidth, m_screenHeight);
    if (VisualWindow* visual = window->GetVisualWindow()) visual->AddListener(this);

    const WindowInfo entry{window, layer, flags};
    bool modalBefore = false;
    // Smaller layers are passed over and the first larger one ends the search. With layers 0, 1,
    // 2, 2 a modal window for layer 2 stops at place 2, ahead of both; if the first of these two
    // were modal, a non-modal one would go in at place 3.
    size_t place = 0;
    for (; place < m_entries.size(); ++place) {
        const WindowInfo& other = m_entries[place];
        if (other.layer > layer) break;
        if (other.layer != layer) continue;
        if (flags & WF_MODAL) break;
        if (other.flags & WF_MODAL) {
            modalBefore = true;
            continue;
        }
        // A non-modal window joins the non-modal ones of its layer in front; behind a modal
        // window of the layer it does not take the top.
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(place), entry);
        if (!modalBefore) SetTop(entry, isNew);
        else if (isNew) window->Activate();
        return;
    }
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(place), entry);

    if (layer == 0 || IsTopWindow(window)) return;
    if (m_top.root) m_top.root->Deactivate();
    m_top = entry;
    window->NotifyTop();
    if (isNew) window->Activate();
}

void StackWindow::Remove(LogicWindow* window) {
    const int index = window ? IndexOf(window) : -1;
    if (index < 0) return;
    if (VisualWindow* visual = window->GetVisualWindow()) visual->RemoveListener(this);
    if (!IsTopWindow(window)) {
        m_entries.erase(m_entries.begin() + index);
        window->NotifyClosed();
        return;
    }
    const size_t after = static_cast<size_t>(index) + 1;
    // Copied before the erase, which shifts the entries. The list is sorted, so behind a top
    // window of layer 1 comes layer 1 or higher, not an overlay of layer 0.
    const WindowInfo next = after < m_entries.size() ? m_entries[after] : EMPTY_ENTRY;
    m_entries.erase(m_entries.begin() + index);
    window->Deactivate();
    window->NotifyClosed();
    m_top = next;
    if (next.root) next.root->NotifyTop();
}

// Nothing but GetVisualWindow is called on the window, so that must still work. The saved copy is
// searched too, or RestoreSavedStack would push a dead pointer.
void StackWindow::DropWindow(LogicWindow* window) {
    const int index = window ? IndexOf(window) : -1;
    if (index >= 0) {
        if (VisualWindow* visual = window->GetVisualWindow()) visual->RemoveListener(this);
        const size_t after = static_cast<size_t>(index) + 1;
        if (IsTopWindow(window)) m_top = after < m_entries.size() ? m_entries[after] : EMPTY_ENTRY;
        m_entries.erase(m_entries.begin() + index);
    }
    std::erase_if(m_snapshot, [window](const WindowInfo& info) { return info.root == window; });
}

// Each Remove passes the top to the entry behind it, until there is none. The loop relies on the
// top window being among the entries, as Remove ignores any other.
void StackWindow::CloseAll() {
    while (m_top.root) Remove(m_top.root);
    m_entries.clear();
}

bool StackWindow::SaveStack() {
    if (!m_snapshot.empty()) return false;
    m_snapshot = m_entries;
    return true;
}

bool StackWindow::RestoreSavedStack() {
    if (m_snapshot.empty()) return false;
    CloseAll();
    // Push puts a non-modal window ahead of the others of its kind, so the reverse order rebuilds
    // the list: of A, B on layer 2, B goes in first and A lands before it.
    for (size_t i = m_snapshot.size(); i-- > 0;) Push(m_snapshot[i].root, m_snapshot[i].layer, m_snapshot[i].flags);
    return true;
}

int StackWindow::ProcessEvent(const InputEvent& event) {
    // By index: a window may close itself, or open another, while it handles the event.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // A copy, as the handler may change the list while the flags are still needed.
        const WindowInfo info = m_entries[i];
        Assert(info.root);
        if (!info.root) return 2;
        // Tested before the modal flag, so an overlay cannot cut off the windows behind it.
        if (info.layer == 0) continue;
        if (info.root->ProcessEvent(event) == 2) return 2;
        if (info.flags & WF_MODAL) return 2;
    }
    return 0;
}

void StackWindow::UpdateWindows(float seconds) {
    bool modalSeen = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const WindowInfo info = m_entries[i];
        if (info.root && (!modalSeen || (info.flags & WF_UPDATE_BEHIND_MODAL))) {
            info.root->OnBeforeUpdate(seconds);
            if (VisualWindow* visual = info.root->GetVisualWindow()) visual->Update(seconds);
            info.root->OnAfterUpdate(seconds);
        }
        if (info.flags & WF_MODAL) modalSeen = true;
    }
}

void StackWindow::DrawWindows(float seconds) {
    for (size_t i = m_entries.size(); i-- > 0;) {
        // A hook of an earlier turn may have removed entries and left the index past the end.
        if (i >= m_entries.size()) continue;
        LogicWindow* window = m_entries[i].root;
        VisualComponent* root = window && window->GetVisualWindow() ? window->GetVisualWindow()->GetVisualRoot() : nullptr;
        if (!root) continue;
        window->OnBeforeDraw(seconds);
        root->DrawTree(seconds);
        window->OnAfterDraw(seconds);
    }
}

LogicWindow* StackWindow::FindOpenWindow(const std::string& name) const {
    for (const WindowInfo& info : m_entries)
        if (info.root && info.root->GetName() == name) return info.root;
    return nullptr;
}

// The reference may point into the list and then holds only until the list changes.
const StackWindow::WindowInfo& StackWindow::FindEntry(const LogicWindow* window) const {
    const int index = IndexOf(window);
    return index < 0 ? EMPTY_ENTRY : m_entries[static_cast<size_t>(index)];
}

const StackWindow::WindowInfo& StackWindow::FindEntryByName(const std::string& name) const {
    for (const WindowInfo& info : m_entries)
        if (info.root && info.root->GetName() == name) return info;
    return EMPTY_ENTRY;
}

VisualComponent* StackWindow::GetHoveredComponent() const {
    for (const WindowInfo& info : m_entries) {
        if (info.layer == 0 || !info.root || !info.root->GetVisualWindow()) continue;
        if (VisualComponent* hovered = info.root->GetVisualWindow()->GetHoveredComponent()) return hovered;
    }
    return nullptr;
}

void StackWindow::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
    ResizeWindows();
}

void StackWindow::ResizeWindows() {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (LogicWindow* window = m_entries[i].root) window->SetSize(m_screenWidth, m_screenHeight);
}

void StackWindow::ForgetComponent(BaseComponent* component) {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (LogicWindow* window = m_entries[i].root)
            if (VisualWindow* visual = window->GetVisualWindow()) visual->ForgetComponent(component);
}

void StackWindow::Dump() const {
    GUI_WRITE_LOG("==================== Windows Stack ====================");
    for (const WindowInfo& info : m_entries) GUI_WRITE_LOG(info.root ? info.root->GetName() : std::string("NULL"));
    GUI_WRITE_LOG("=======================================================");
}

}  // namespace GUI
