/*
 * Routes input within one component tree and tracks which component is focused, hovered, pressed
 * or dragged. Keys are dispatched from the visual root and kept in m_lastKey, from which Update
 * makes repeats; pointer events settle the drag and the hover first and the click after. Focus is
 * an index into m_tabOrder, so removing components from that list has to move it. The window holds
 * plain pointers, so a component that goes away must first pass through ForgetComponent, which
 * tells it, or DropComponent, which does not.
 */
#include "GUI/SystemLevel/Windows/VisualWindow.h"

#include <algorithm>
#include <utility>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

namespace GUI {
namespace {

bool IsInSubtree(const BaseComponent* component, const BaseComponent* top) {
    for (const BaseComponent* c = component; c; c = c->GetParent())
        if (c == top) return true;
    return false;
}

// Takes the field's component when it lies in the subtree, leaving the field empty first: what
// the caller then tells the component may reach this window again.
VisualComponent* Take(VisualComponent*& field, const BaseComponent* top) {
    VisualComponent* component = field;
    if (!component || !IsInSubtree(component, top)) return nullptr;
    field = nullptr;
    return component;
}

}  // namespace

VisualWindow::VisualWindow(BaseComponent* root) : m_root(root), m_visualRoot(root ? root->AsVisual() : nullptr) {
    m_tabOrder.reserve(16);
    if (m_visualRoot) m_visualRoot->CollectFocusable(m_tabOrder);
}

std::string VisualWindow::GetName() const { return m_root ? m_root->GetName() : std::string(); }

// ---- focus

VisualComponent* VisualWindow::GetFocusedComponent() const {
    return m_focusIndex >= 0 && m_focusIndex < static_cast<int>(m_tabOrder.size())
               ? m_tabOrder[static_cast<size_t>(m_focusIndex)]
               : nullptr;
}

void VisualWindow::SetFocusIndex(int index) {
    if (index == m_focusIndex) return;
    // A held key must not go on repeating into the newly focused component.
    m_lastKey.Clear();
    if (index < 0 || index >= static_cast<int>(m_tabOrder.size())) index = -1;
    VisualComponent* losing = GetFocusedComponent();
    m_focusIndex = index;
    // Both components are looked up before either is told, and the index is already the new one,
    // so a handler that asks for the focus sees the gaining component.
    VisualComponent* gaining = GetFocusedComponent();
    const InterfaceMessage empty(-1, std::string(), std::string());
    if (losing) losing->HandleLostFocus(empty);
    if (gaining) gaining->HandleSetFocus(empty);
}

void VisualWindow::SetFocusedComponent(VisualComponent* component) {
    const auto found = std::find(m_tabOrder.begin(), m_tabOrder.end(), component);
    // Null or a component outside the tab order clears the focus.
    SetFocusIndex(component && found != m_tabOrder.end() ? static_cast<int>(found - m_tabOrder.begin()) : -1);
}

void VisualWindow::SetFocusedComponentByName(const std::string& name) {
    BaseComponent* found = m_root ? m_root->FindChild(name, true) : nullptr;
    SetFocusedComponent(found ? found->AsVisual() : nullptr);
}

bool VisualWindow::Qualifies(const VisualComponent* component) const {
    const VisualComponent::PropertyIdSet& ids = VisualComponent::Ids();
    return component->GetPropertyValue<bool>(ids.visible) && component->GetPropertyValue<bool>(ids.active);
}

bool VisualWindow::TryFocus(int index) {
    if (!Qualifies(m_tabOrder[static_cast<size_t>(index)])) return false;
    SetFocusIndex(index);
    return true;
}

// Tries the places after the current one, then wraps round up to and including it: with 4
// components and focus at 2 the order is 3, 0, 1, 2. When nothing qualifies the focus stays.
void VisualWindow::FocusNext() {
    const int count = static_cast<int>(m_tabOrder.size());
    if (count == 0) return;
    if (m_focusIndex < 0) {
        for (int i = 0; i < count; ++i)
            if (TryFocus(i)) return;
        return;
    }
    for (int i = m_focusIndex + 1; i < count; ++i)
        if (TryFocus(i)) return;
    for (int i = 0; i <= m_focusIndex && i < count; ++i)
        if (TryFocus(i)) return;
}

// Walks the other way and does not try the current place again: with 4 components and focus at 1
// the order is 0, 3, 2.
void VisualWindow::FocusPrevious() {
    const int count = static_cast<int>(m_tabOrder.size());
    if (count == 0) return;
    if (m_focusIndex < 0) {
        for (int i = count - 1; i >= 0; --i)
            if (TryFocus(i)) return;
        return;
    }
    for (int i = m_focusIndex - 1; i >= 0; --i)
        if (TryFocus(i)) return;
    for (int i = count - 1; i > m_focusIndex; --i)
        if (TryFocus(i)) return;
}

bool VisualWindow::IsFocusedComponent(const std::string& name) const {
    const VisualComponent* focused = GetFocusedComponent();
    return focused && focused->GetName() == name;
}

void VisualWindow::TabFocusNext() {
    // Moving the focus clears m_lastKey; putting it back lets a held Tab keep repeating.
    const InputEvent held = m_lastKey;
    FocusNext();
    m_lastKey = held;
}

// ---- input and the frame

int VisualWindow::ProcessEvent(const InputEvent& event) {
    if (event.kind & m_ignoredKinds) return 1;

    if (event.IsKey()) {
        m_repeatTime = 0.0f;
        if (event.flags & (InputEvent::PRESS | InputEvent::DOUBLE)) {
            m_lastKey = event;
            // The flag is set on the stored copy alone, so the repeats sent by Update can be told
            // from the first press.
            m_lastKey.flags |= InputEvent::REPEATED;
            if (event.code == TAB) TabFocusNext();
        } else if (event.flags & InputEvent::RELEASE) {
            m_lastKey.Clear();
        }
        return m_visualRoot ? m_visualRoot->DispatchKey(event) : 0;
    }
    if (event.kind == InputEvent::WHEEL) return m_hovered ? m_hovered->WheelEvent(event) : 0;

    int result = 0;
    const bool leftRelease = (event.flags & InputEvent::RELEASE) && event.Button() == InputEvent::LEFT_BUTTON;
    if (!(event.flags & InputEvent::DOUBLE)) {
        // A drag starts when the pointer moves while still over the component on which the left
        // button went down. While it lasts the tree gets no pointer events and target stays null,
        // so the hover ends as well. The release then finds no hovered component and makes no
        // click.
        if ((event.flags & InputEvent::MOVE) && m_dragCandidate && m_dragCandidate == m_hovered &&
            m_dragCandidate->GetPropertyValue<bool>(VisualComponent::Ids().canDrag)) {
            m_dragged = m_dragCandidate;
            m_dragged->BeginDrag(event);
        }
        VisualComponent* target = nullptr;
        if (m_dragged) {
            if (leftRelease) {
                VisualComponent* dragged = m_dragged;
                // Cleared before the call, or a handler that reaches ForgetComponent would end the
                // same drag twice.
                m_dragged = nullptr;
                m_dragCandidate = nullptr;
                dragged->EndDrag(event);
            } else if (event.flags & InputEvent::MOVE) {
                m_dragged->Drag(event);
            }
            result = 2;
        } else if (m_visualRoot) {
            result = m_visualRoot->DispatchPointer(event, target);
        }
        if (target != m_hovered) {
            VisualComponent* old = m_hovered;
            m_hovered = nullptr;
            if (old) {
                OnMouseExit(old);
                old->MouseExit(event);
            }
            m_hovered = target;
            if (target) {
                OnMouseEnter(target);
                target->MouseEnter(event);
            }
        }
        if ((event.flags & InputEvent::RELEASE) && m_pressed) m_pressed->OnMouseRelease(event);
    }

    if ((event.flags & (InputEvent::RELEASE | InputEvent::DOUBLE)) && m_hovered && m_hovered == m_pressed) {
        VisualComponent* component = m_hovered;
        if (leftRelease) m_dragCandidate = nullptr;
        int clicked;
        if (event.flags & InputEvent::DOUBLE) {
            OnDoubleClick(component);
            clicked = component->EmulateDoubleClick(event);
        } else {
            OnClick(component);
            clicked = component->EmulateClick(event);
        }
        // Compares pointers only, so a component that its own click removed from the tab order is
        // not touched and the focus is just cleared.
        SetFocusedComponent(component);
        return clicked;
    }
    if (!(event.flags & InputEvent::PRESS)) return result;
    m_pressed = m_hovered;
    if (event.Button() == InputEvent::LEFT_BUTTON) m_dragCandidate = m_hovered;
    return result;
}

void VisualWindow::Update(float seconds) {
    if (m_root) m_root->Update(seconds);
    if (!m_lastKey.IsKey()) return;
    m_repeatTime += seconds;
    // The first repeat waits for the delay, later ones for the interval. With a delay of 0.5 and
    // an interval of 0.1, say, a repeat at 0.52 sets the time back to 0.42, and the next is due
    // once it passes 0.5 again.
    if (m_repeatTime <= m_repeatDelay) return;
    if ((m_lastKey.flags & (InputEvent::PRESS | InputEvent::DOUBLE)) && m_lastKey.code == TAB) TabFocusNext();
    if (m_visualRoot) m_visualRoot->DispatchKey(m_lastKey);
    m_repeatTime -= m_repeatInterval;
}

// ---- hooks

void VisualWindow::OnShow() {
    if (m_root) m_root->ForEachOnWindowActivated();
    // After OnHide there is no focus, so this finds the first visible and active component.
    FocusNext();
}

void VisualWindow::OnHide() {
    if (m_root) m_root->ForEachOnWindowClosed();
    SetFocusIndex(-1);
}

// Calls no handler and keeps the hover; ReleasePointer clears the hover too and tells the
// components.
void VisualWindow::ResetPointerState() {
    m_pressed = nullptr;
    m_dragged = nullptr;
    m_dragCandidate = nullptr;
}

void VisualWindow::ReleasePointer() {
    const InputEvent empty;
    if (VisualComponent* dragged = std::exchange(m_dragged, nullptr)) dragged->EndDrag(empty);
    if (VisualComponent* hovered = std::exchange(m_hovered, nullptr)) {
        OnMouseExit(hovered);
        hovered->MouseExit(empty);
    }
    if (VisualComponent* pressed = std::exchange(m_pressed, nullptr)) pressed->OnMouseRelease(empty);
    m_dragCandidate = nullptr;
}

void VisualWindow::OnResize(int, int) {
    if (!m_root) return;
    m_root->SetChanged(true, true);
    m_root->ApplyChanges();
}

void VisualWindow::ForgetComponent(BaseComponent* component) {
    if (!component) return;
    const InputEvent empty;
    if (VisualComponent* dragged = Take(m_dragged, component)) dragged->EndDrag(empty);
    if (VisualComponent* hovered = Take(m_hovered, component)) {
        OnMouseExit(hovered);
        hovered->MouseExit(empty);
    }
    if (VisualComponent* pressed = Take(m_pressed, component)) pressed->OnMouseRelease(empty);
    Take(m_dragCandidate, component);
    const VisualComponent* focused = GetFocusedComponent();
    // Done before the pruning, while the component is still in the tab order and can be told that
    // it lost the focus.
    if (focused && IsInSubtree(focused, component)) SetFocusIndex(-1);
    PruneTabOrder(component);
}

void VisualWindow::DropComponent(BaseComponent* component) {
    if (!component) return;
    for (VisualComponent** field : {&m_dragged, &m_hovered, &m_pressed, &m_dragCandidate}) Take(*field, component);
    const VisualComponent* focused = GetFocusedComponent();
    // Set directly, because SetFocusIndex would call the component.
    if (focused && IsInSubtree(focused, component)) m_focusIndex = -1;
    PruneTabOrder(component);
}

void VisualWindow::PruneTabOrder(BaseComponent* component) {
    // Remembers the component, since erasing shifts the places: in A, B, C with focus at 2,
    // removing A puts C at 1. The same component keeps the focus, so no handler is called.
    VisualComponent* focused = GetFocusedComponent();
    std::erase_if(m_tabOrder, [component](const VisualComponent* c) { return IsInSubtree(c, component); });
    const auto place = std::find(m_tabOrder.begin(), m_tabOrder.end(), focused);
    m_focusIndex = focused && place != m_tabOrder.end() ? static_cast<int>(place - m_tabOrder.begin()) : -1;
}

}  // namespace GUI
