/*
 * Keeps one private clone of a component for the whole process and hands out further clones of it,
 * so neither the source nor the taker shares an object with the holder.
 */
#include "GUI/SystemLevel/Templates/ComponentCopyHolder.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUI {

ComponentCopyHolder& ComponentCopyHolder::Instance() {
    static ComponentCopyHolder holder;
    return holder;
}

// The held component reaches the application while it dies: the application must outlive it.
ComponentCopyHolder::ComponentCopyHolder() { Application::Instance(); }

ComponentCopyHolder::~ComponentCopyHolder() { Clear(); }

void ComponentCopyHolder::Store(const BaseComponent* component) {
    if (component && component == m_held) return;
    // Cloned before the delete, so a component inside the held tree could still be read.
    BaseComponent* copy = component ? component->Clone() : nullptr;
    delete m_held;
    m_held = copy;
}

BaseComponent* ComponentCopyHolder::TakeClone() const { return m_held ? m_held->Clone() : nullptr; }

void ComponentCopyHolder::Clear() {
    delete m_held;
    m_held = nullptr;
}

}  // namespace GUI
