// The component's identity, its declaration steps, its place in the tree and the per-frame update.
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"

#include <algorithm>

#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringHash.h"

namespace GUI {
namespace {

// Two components whose different names share a hash would share one index entry and one of them
// could no longer be found; a tree is refused as soon as that happens.
void CheckHashCollision(const BaseComponent& holder, uint32_t hash, const BaseComponent& incoming,
                        const BaseComponent* existing) {
    // Equal names pass; only different texts with one hash are refused. The holder's own name is
    // tested as well as its index entry, because FindChildByHash tries the component itself first
    // and would never reach a descendant with the same hash.
    const std::string& name = incoming.GetName();
    const BaseComponent* other = nullptr;
    if (holder.GetName() != name && StdLib::StringHash(holder.GetName()) == hash) other = &holder;
    else if (existing && existing != &incoming && existing->GetName() != name &&
             StdLib::StringHash(existing->GetName()) == hash)
        other = existing;
    if (other)
        StdLib::FatalError("Component names \"%s\" and \"%s\" have the same hash 0x%08X (under \"%s\")",
                           other->GetName().c_str(), name.c_str(), hash, holder.GetName().c_str());
}

}  // namespace

BaseComponent::BaseComponent() {
    m_children.reserve(10);
    m_stringProperties.reserve(16);
    const int limit = PropertyIdTable::Instance().GetLimit();
    // One null slot for each id up to the limit the id table reports now; with a limit of 0 the
    // list stays empty.
    if (limit > 0) m_properties.assign(static_cast<size_t>(limit), nullptr);
    m_events.Resize(MESSAGE_TYPE_COUNT);
    m_messageHandlers.assign(MESSAGE_TYPE_COUNT, nullptr);
}

BaseComponent::~BaseComponent() {
    // Children go before the property values, since unindexing and unlinking them still works on
    // this object.
    DeleteAllChildren();
    for (PropertyValue* value : m_properties) delete value;
}

// ---- declaration

void BaseComponent::Initialize() {
    // Runs the declaration steps in a fixed order. Each step begins with CheckNotFilled, so a
    // second call ends in a fatal error at the first step instead of declaring things twice.
    FillProperties();
    FillEvents();
    FillChildren();
    FillMessageHandlers();
    // Set last: the steps above test it, and setting it sooner would make the remaining ones
    // fatal.
    m_filled = true;
}

void BaseComponent::CheckNotFilled(const char* text) const {
    if (m_filled) StdLib::FatalError("%s%s", text, GetClassName().c_str());
}

void BaseComponent::FillProperties() {
    CheckNotFilled("BaseComponent::FillProperties() - Попытка повторного заполнения свойств! Component Class Name = ");
}

void BaseComponent::FillEvents() {
    CheckNotFilled("BaseComponent::FillEvents() - Попытка повторного заполнения событий! Component Class Name = ");
    DeclareEvent(MT_PROPERTIES_CHANGE);
}

void BaseComponent::FillChildren() {
    CheckNotFilled(
        "BaseComponent::FillChildren() - Попытка повторного создания системных дочерних компонентов! Component Class "
        "Name = ");
}

void BaseComponent::FillMessageHandlers() {
    CheckNotFilled(
        "BaseComponent::FillMessageHandlers() - Попытка повторной подписки на события! Component Class Name = ");
    SetMessageHandler(MT_PROPERTIES_CHANGE, &BaseComponent::OnPropertiesChange);
    SetMessageHandler(MT_EVENT_HANDLERS_CHANGE, &BaseComponent::OnEventHandlersChange);
    SetMessageHandler(MT_ADD_COMPONENT, &BaseComponent::OnAddComponent);
    SetMessageHandler(MT_REMOVE_COMPONENT, &BaseComponent::OnRemoveComponent);
}

// ---- identity

void BaseComponent::Rename(const std::string& name) {
    // Index entries are keyed by the hash of the name, so the component has to leave the index
    // under its old name before m_name changes and return under the new one. Otherwise the old key
    // would stay behind in the parent and the ancestors above it. Without a parent there is no
    // index to correct.
    BaseComponent* parent = m_parent;
    if (parent) parent->UnindexChild(this);
    m_name = name;
    if (parent) parent->IndexChild(this);
}

void BaseComponent::SetTemplate(bool instance, const std::string& templateName) {
    m_templateInstance = instance;
    m_templateName = templateName;
}

// Searches downwards and stops on each branch at the first template instance. `out` stays
// untouched when there is none; when several branches hold one, the last in child order wins,
// because the loop does not stop at a find.
void BaseComponent::FindTemplateName(std::string& out) const {
    if (m_templateInstance) {
        out = m_templateName;
        return;
    }
    for (const BaseComponent* child : m_children) child->FindTemplateName(out);
}

BaseComponent* BaseComponent::GetTemplateInstanceRoot() {
    // Only a component marked as part of a template gets an answer. The walk starts at the
    // component itself, so a marked instance returns itself.
    if (!m_templatePart) return nullptr;
    for (BaseComponent* c = this; c; c = c->m_parent)
        if (c->m_templateInstance) return c;
    return nullptr;
}

void BaseComponent::SetCreatedByCode(bool value, bool recursive) {
    m_createdByCode = value;
    if (recursive)
        for (BaseComponent* child : m_children) child->SetCreatedByCode(value, true);
}

void BaseComponent::SetTemplatePart(bool value, bool recursive) {
    m_templatePart = value;
    if (recursive)
        for (BaseComponent* child : m_children) child->SetTemplatePart(value, true);
}

// Starts a walk from the last child to the first: with three children, FirstChild gives index 2,
// NextChild gives 1 and 0, then null. The position is stored in the component, so two walks over
// the same parent at once disturb each other.
BaseComponent* BaseComponent::FirstChild() {
    if (m_children.empty()) {
        m_childIterator = -1;
        return nullptr;
    }
    m_childIterator = static_cast<int>(m_children.size()) - 1;
    return m_children[static_cast<size_t>(m_childIterator)];
}

BaseComponent* BaseComponent::NextChild() {
    // At index 0 the walk is over. The position becomes -1, so further calls keep returning null
    // until FirstChild starts again.
    if (m_childIterator <= 0 || m_childIterator > static_cast<int>(m_children.size())) {
        m_childIterator = -1;
        return nullptr;
    }
    --m_childIterator;
    return m_children[static_cast<size_t>(m_childIterator)];
}

// ---- descendant index

void BaseComponent::IndexChild(BaseComponent* child) {
    // Each component indexes its whole subtree, so the child and everything in its own index are
    // entered here and in each ancestor up to the root. The child's index must therefore be
    // complete when it is attached.
    const uint32_t hash = StdLib::StringHash(child->m_name);
    for (BaseComponent* holder = this; holder; holder = holder->m_parent) {
        auto& index = holder->m_descendants;
        const auto own = index.find(hash);
        CheckHashCollision(*holder, hash, *child, own == index.end() ? nullptr : own->second);
        // The child itself replaces an entry of the same name, while its descendants below only
        // fill free keys. If the root already knows an "ok" and a panel holding another "ok" is
        // added, the root keeps finding the earlier one and the panel finds its own.
        index[hash] = child;
        for (const auto& [key, descendant] : child->m_descendants) {
            const auto found = index.find(key);
            CheckHashCollision(*holder, key, *descendant, found == index.end() ? nullptr : found->second);
            if (found == index.end()) index.emplace(key, descendant);
        }
    }
}

void BaseComponent::UnindexChild(BaseComponent* child) {
    // Climbs the same parent chain as IndexChild. It relies on the child still having the name and
    // the index it was entered with, so call it before either changes.
    const uint32_t hash = StdLib::StringHash(child->m_name);
    for (BaseComponent* holder = this; holder; holder = holder->m_parent) {
        holder->m_descendants.erase(hash);
        for (const auto& entry : child->m_descendants) holder->m_descendants.erase(entry.first);
    }
}

bool BaseComponent::IsInSubtreeOf(const BaseComponent* top) const {
    // A component counts as part of its own subtree; a null `top` gives false.
    for (const BaseComponent* c = this; c; c = c->m_parent)
        if (c == top) return true;
    return false;
}

// ---- tree

void BaseComponent::AddChild(BaseComponent* child, bool atFront) {
    // Takes over the child, which is deleted with this component unless it is taken out earlier.
    // Nothing here removes it from a previous parent, so it must be detached from there first.
    if (!child) return;
    child->m_parent = this;
    IndexChild(child);
    if (atFront) m_children.insert(m_children.begin(), child);
    else m_children.push_back(child);
    if (Application::Instance().IsEditMode()) GetRoot()->RebindLinks();
}

BaseComponent* BaseComponent::CreateChild(const std::string& className, const std::string& childName,
                                          bool createdByCode, bool atFront) {
    const std::string& class_name_ = className;
    const std::string& child_name = childName;
    AssertEx(!class_name_.empty(), "Component class name is empty");
    AssertEx(!child_name.empty(), "Child name is empty");
    // Repeats the asserted conditions, so that a run which continues past the assertions still
    // stops here with null.
    if (className.empty() || childName.empty()) return nullptr;

    BaseComponent* child = Application::Instance().CreateComponent(className);
    if (!child) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot create child component: " << m_name << ' ' << className
                              << std::endl;
        AssertEx(false, "Cannot create child component.\r\nSee log for details");
        return nullptr;
    }
    child->m_createdByCode = createdByCode;
    // The name has to be in place before AddChild, which files the child under the hash of it.
    child->m_name = childName;
    child->m_alias = childName;
    AddChild(child, atFront);
    return child;
}

bool BaseComponent::DeleteChild(const std::string& childName) {
    const std::string& child_name = childName;
    AssertEx(!child_name.empty(), "Child name is empty");
    if (childName.empty()) return false;
    // The lookup uses the index, so a descendant at any depth can be deleted this way, not just a
    // direct child.
    BaseComponent* child = FindChildByHash(childName);
    return child ? DeleteChild(child) : false;
}

bool BaseComponent::DeleteChild(BaseComponent* child) {
    BaseComponent* child_component = child;
    AssertEx(child_component, "Child component is null");
    if (!child) return false;
    Application::Instance().ForgetComponent(child);
    // A component that is not below this one is not found; it is then left undeleted and the
    // result is false.
    BaseComponent* removed = RemoveChild(child);
    if (!removed) return false;
    delete removed;
    return true;
}

void BaseComponent::TakeOutOfParent(BaseComponent* child) {
    // Takes a direct child out of the list, the index and the links without deleting it, so the
    // caller becomes its owner. A component that is not a direct child is left as it is.
    const auto place = std::find(m_children.begin(), m_children.end(), child);
    if (place == m_children.end()) return;
    m_children.erase(place);
    UnindexChild(child);
    UnbindLinksTo(child);
    child->m_parent = nullptr;
}

void BaseComponent::RemoveChildWalk(BaseComponent* child, BaseComponent*& found) {
    // The walk goes on through the remaining subtree even after the child is found, since each
    // component there has to drop its own links to it. The child has left the list by then, so its
    // own subtree is not visited.
    RemoveLinksTo(child);
    if (std::find(m_children.begin(), m_children.end(), child) != m_children.end()) {
        TakeOutOfParent(child);
        found = child;
    }
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RemoveChildWalk(child, found);
}

BaseComponent* BaseComponent::RemoveChild(BaseComponent* child) {
    if (!child) return nullptr;
    BaseComponent* found = nullptr;
    RemoveChildWalk(child, found);
    return found;
}

BaseComponent* BaseComponent::RemoveChildByName(const std::string& name) {
    if (name.empty()) return nullptr;
    // Searches depth first: a child's whole subtree is tried before its next sibling. With
    // children A, which holds an "x", and a sibling "x", the one inside A is removed.
    for (BaseComponent* child : m_children) {
        if (child->m_name == name) {
            TakeOutOfParent(child);
            // Must return at once: the removal has changed the list this loop runs over, and its
            // iterators are no longer valid.
            return child;
        }
        if (BaseComponent* found = child->RemoveChildByName(name)) return found;
    }
    return nullptr;
}

std::vector<BaseComponent*> BaseComponent::DetachChildren() {
    // Hands the children to the caller, who owns them from here on. Unlike TakeOutOfParent, this
    // leaves their m_parent pointing at this component; AttachChildren sets it anew.
    for (BaseComponent* child : m_children) {
        UnindexChild(child);
        UnbindLinksTo(child);
    }
    std::vector<BaseComponent*> children;
    children.swap(m_children);
    return children;
}

void BaseComponent::AttachChildren(const std::vector<BaseComponent*>& children) {
    // Appends in list order, so children that come from DetachChildren keep their sequence. Null
    // entries are skipped.
    for (BaseComponent* child : children)
        if (child) AddChild(child, false);
}

void BaseComponent::DeleteAllChildren() {
    std::vector<BaseComponent*> children;
    // The list is emptied before the first delete, so a walk over this component in the meantime
    // meets no half-destroyed child.
    children.swap(m_children);
    for (BaseComponent* child : children) {
        UnindexChild(child);
        // No link may outlive the component it points into.
        RemoveLinksTo(child);
        UnbindLinksTo(child);
        Application::Instance().ForgetComponent(child);
        // With the parent cleared, the unindexing done by the child's own destructor ends at the
        // child and does not climb back to this component.
        child->m_parent = nullptr;
        delete child;
    }
}

BaseComponent* BaseComponent::FindChild(const std::string& name, bool recursive, bool byHash) {
    if (name.empty()) return nullptr;
    // The index covers the whole subtree, so `recursive` has no effect when searching by hash.
    // Both ways test this component's own name first.
    return byHash ? FindChildByHash(name) : FindChildByName(name, recursive);
}

BaseComponent* BaseComponent::FindChildByName(const std::string& name, bool recursive) {
    // The recursive search returns the first match in depth-first child order; the other form
    // looks no further than this component and its direct children.
    if (m_name == name) return this;
    for (BaseComponent* child : m_children) {
        if (recursive) {
            if (BaseComponent* found = child->FindChildByName(name, true)) return found;
        } else if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

BaseComponent* BaseComponent::FindChildByHash(const std::string& name) {
    // Hashes alone are compared, not the texts. This relies on CheckHashCollision refusing
    // different names with one hash when components are attached.
    const uint32_t hash = StdLib::StringHash(name);
    if (StdLib::StringHash(m_name) == hash) return this;
    const auto found = m_descendants.find(hash);
    return found == m_descendants.end() ? nullptr : found->second;
}

BaseComponent* BaseComponent::GetRoot() {
    BaseComponent* c = this;
    while (c->m_parent) c = c->m_parent;
    return c;
}

VisualWindow* BaseComponent::FindOwnerLayer() const {
    // The nearest window wins, beginning with the component's own; null when nothing up to the
    // root has one.
    for (const BaseComponent* c = this; c; c = c->m_parent)
        if (c->m_window) return c->m_window;
    return nullptr;
}

BaseComponent* BaseComponent::FindAncestorByName(const std::string& name) {
    if (name.empty()) return nullptr;
    for (BaseComponent* c = this; c; c = c->m_parent)
        if (c->m_name == name) return c;
    return nullptr;
}

int BaseComponent::GetIndexInParent() const {
    // A root reads as 0, just like a first child. The result is -1 when the parent's list does not
    // hold the component, as after DetachChildren, which leaves m_parent set.
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    const auto place = std::find(siblings.begin(), siblings.end(), this);
    return place == siblings.end() ? -1 : static_cast<int>(place - siblings.begin());
}

void BaseComponent::SwapChildren(const std::string& nameA, const std::string& nameB) {
    const auto named = [this](const std::string& name) {
        return std::find_if(m_children.begin(), m_children.end(),
                            [&](const BaseComponent* c) { return c->m_name == name; });
    };
    // Only direct children are considered, and nothing changes unless both names are found. The
    // index needs no update, since its keys do not depend on order.
    const auto a = named(nameA);
    const auto b = named(nameB);
    if (a != m_children.end() && b != m_children.end()) std::iter_swap(a, b);
}

void BaseComponent::MoveInParent(int delta) {
    if (!m_parent || delta == 0) return;
    const int current = GetIndexInParent();
    if (current < 0) return;
    const int last = static_cast<int>(m_parent->m_children.size()) - 1;
    // The target is clamped to the list: among five children, index 3 with delta -5 gives max(0,
    // -2) = 0, and with delta 4 gives min(4, 7) = 4. The component then trades places with the
    // child at the target; those in between do not shift.
    const int target = delta < 0 ? std::max(0, current + delta) : std::min(last, current + delta);
    if (target != current) m_parent->SwapChildren(m_name, m_parent->m_children[static_cast<size_t>(target)]->m_name);
}

bool MoveComponentBackward(BaseComponent* component) {
    if (!component || !component->GetParent() || component->GetIndexInParent() == 0) return false;
    component->MoveInParent(-1);
    // Tells whether there is still room to move back, not whether a move took place: going from 2
    // to 1 returns true, going from 1 to 0 returns false.
    return component->GetIndexInParent() > 0;
}

bool MoveComponentForward(BaseComponent* component) {
    if (!component || !component->GetParent() || component->GetIndexInParent() == 0) return false;
    component->MoveInParent(1);
    return component->GetIndexInParent() > 0;
}

void BaseComponent::ForEachOnWindowActivated() {
    // The component is notified before its children. The hook of a child must not add to or remove
    // from the list being walked here, as that would invalidate the loop.
    OnWindowActivated();
    for (BaseComponent* child : m_children) child->ForEachOnWindowActivated();
}

void BaseComponent::ForEachOnWindowClosed() {
    OnWindowClosed();
    for (BaseComponent* child : m_children) child->ForEachOnWindowClosed();
}

std::vector<std::pair<int, std::string>> BaseComponent::ListDescendants(int depth) const {
    std::vector<std::pair<int, std::string>> result;
    for (const BaseComponent* child : m_children) {
        // A skipped component hides its whole subtree, even descendants that carry neither mark.
        if (child->m_createdByCode || child->m_templatePart) continue;
        // Parents come before their children. Called with depth 0, a child is listed with 1 and a
        // grandchild with 2.
        result.emplace_back(depth + 1, child->m_name);
        auto below = child->ListDescendants(depth + 1);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

// ---- update

void BaseComponent::SetChanged(bool value, bool recursive) {
    // A plain call is dropped while either flag is set, so SetChanged(false, false) cannot cancel
    // a pending change.
    if ((m_changed || m_subtreeChanged) && !recursive) return;
    m_changed = value;
    if (!recursive) return;
    m_subtreeChanged = true;
    // Descendants are marked as changed whatever `value` is; it applies to this component alone.
    for (BaseComponent* child : m_children) child->SetChanged(true, true);
}

bool BaseComponent::Update(float seconds) {
    // The ids are looked up on the first update and kept, so later frames skip the search by name.
    static const int visibleId = GetPropertyId("visible");
    static const int effectEnabledId = GetPropertyId("effect_enabled");
    // A component that does not declare the visual properties (a non-visual child) counts as
    // neither visible nor running an effect: it is updated when it has changes to apply.
    const auto isOn = [](const BaseComponent& c, int id) { return c.HasProperty(id) && c.GetPropertyValue<bool>(id); };

    // Has to come before the loop: ApplyChanges marks the children as changed, which is what lets
    // even hidden ones be updated in this same pass.
    if (m_changed) ApplyChanges();
    // Goes by index and reads the size anew each turn, so a list that grows during a child's
    // update does not break the loop.
    for (size_t i = 0; i < m_children.size(); ++i) {
        BaseComponent& child = *m_children[i];
        // A hidden child with no change and no effect is skipped together with everything below
        // it.
        if (isOn(child, visibleId) || child.m_changed || isOn(child, effectEnabledId)) child.Update(seconds);
    }
    return true;
}

bool BaseComponent::ApplyChanges() {
    // This component's flags are cleared and then the whole subtree is marked, so each descendant
    // applies its own changes when Update reaches it. The children's flags are set directly;
    // deeper levels are marked through the recursive SetChanged.
    m_changed = false;
    m_subtreeChanged = false;
    for (BaseComponent* child : m_children) {
        child->m_changed = true;
        child->m_subtreeChanged = true;
        for (BaseComponent* grandChild : child->m_children) grandChild->SetChanged(true, true);
    }
    // On request, the children's parent pointers are set back to this component. Only the pointers
    // are restored; the index is not rebuilt.
    if (m_parentsDirty) {
        m_parentsDirty = false;
        for (BaseComponent* child : m_children) child->m_parent = this;
    }
    return true;
}

}  // namespace GUI
