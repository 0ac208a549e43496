#pragma once
// Holds at most one component: the copy that an editor's copy and paste pass along. The holder
// owns a clone of what it was given, so the original may go away meanwhile.
namespace GUI {

class BaseComponent;

class ComponentCopyHolder {
public:
    // The process's holder, emptied at exit.
    static ComponentCopyHolder& Instance();

    ComponentCopyHolder();
    ~ComponentCopyHolder();
    ComponentCopyHolder(const ComponentCopyHolder&) = delete;
    ComponentCopyHolder& operator=(const ComponentCopyHolder&) = delete;

    // Keeps a clone of the component (null empties the holder); storing the held object itself
    // changes nothing.
    void Store(const BaseComponent* component);
    // A new clone of the held component (owned by the caller), or null when empty.
    BaseComponent* TakeClone() const;
    bool IsEmpty() const { return m_held == nullptr; }
    void Clear();

private:
    BaseComponent* m_held = nullptr;
};

}  // namespace GUI
