#pragma once
// The base of every interface component: a name, a place in a tree of owned children indexed by
// name hash, properties addressed by property id (some of them forwarded to children's
// properties), one event slot and one message handler per interface message type, and the
// per-frame update that applies pending changes from the top down.
//
// A concrete class declares itself in four steps, each override calling the base step first:
// FillProperties, FillEvents, FillChildren, FillMessageHandlers. The application runs them
// (Initialize) on every component it creates by class name.
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/ComponentEvent.h"
#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseComponents/PropertyLink.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace GUI {

class ActionParameters;
class InterfaceMessage;
class LocalizerInterface;
class VisualComponent;
class VisualWindow;
struct InputEvent;

class BaseComponent {
public:
    using MessageHandler = bool (BaseComponent::*)(const InterfaceMessage&);
    using EventTable = StackArray<ComponentEvent, MESSAGE_TYPE_COUNT>;

    BaseComponent();
    // Deletes the children first (the application forgets each), then the property values.
    virtual ~BaseComponent();
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    // ---- declaration
    // Runs the four declaration steps and marks the component filled.
    void Initialize();
    bool IsFilled() const { return m_filled; }
    // The base steps end the program when the component is already filled.
    virtual void FillProperties() = 0;
    virtual void FillEvents() = 0;
    virtual void FillChildren() = 0;
    virtual void FillMessageHandlers() = 0;

    // ---- identity
    virtual std::string GetClassName() const { return m_className; }
    const std::string& GetName() const { return m_name; }
    // Only stores the name; Rename also moves the component's entries in its ancestors' indexes.
    void SetName(const std::string& name) { m_name = name; }
    void Rename(const std::string& name);
    const std::string& GetAlias() const { return m_alias; }
    void SetAlias(const std::string& alias) { m_alias = alias; }

    void SetTemplate(bool instance, const std::string& templateName);
    bool IsTemplateInstance() const { return m_templateInstance; }
    const std::string& GetTemplateName() const { return m_templateName; }
    // This component's template name when it is an instance, else the last answer of its children.
    void FindTemplateName(std::string& out) const;
    // The nearest of itself and its ancestors that is a template instance; null unless this
    // component is a template part.
    BaseComponent* GetTemplateInstanceRoot();
    void SetCreatedByCode(bool value, bool recursive);
    bool IsCreatedByCode() const { return m_createdByCode; }
    void SetTemplatePart(bool value, bool recursive);
    bool IsTemplatePart() const { return m_templatePart; }

    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    void SetWindow(VisualWindow* window) { m_window = window; }
    VisualWindow* GetWindow() const { return m_window; }
    // The visual window of the nearest of this component and its ancestors that has one (a
    // window's root component carries it); null when none does.
    VisualWindow* FindOwnerLayer() const;
    // This component as a visual one, or null; cheaper than a dynamic_cast on every input walk.
    virtual VisualComponent* AsVisual() { return nullptr; }
    int GetTabOrder() const { return m_tabOrder; }
    void SetTabOrder(int order) { m_tabOrder = order; }

    // ---- virtual hooks
    // Applies the application's default property values of the class, without locking.
    virtual void ApplyDefaultProperties();
    virtual void ApplyRuntimeProperties() {}
    virtual void OnWindowActivated() {}
    virtual void OnWindowClosed() {}
    // Whether dumps write the property's value as "***" (a password's text).
    virtual bool IsPropertyMasked(int /*id*/) const { return false; }
    // Iteration from the last child to the first.
    virtual BaseComponent* FirstChild();
    virtual BaseComponent* NextChild();

    // ---- tree
    BaseComponent* GetParent() const { return m_parent; }
    const std::vector<BaseComponent*>& GetChildren() const { return m_children; }
    // Takes ownership of the child and indexes it and its descendants in this component and every
    // ancestor. A name whose hash another, differently named component already holds in an index
    // is a fatal error.
    void AddChild(BaseComponent* child, bool atFront = false);
    // A new component of the class (or template) added as a child named `childName`; null when it
    // cannot be made (reported).
    BaseComponent* CreateChild(const std::string& className, const std::string& childName, bool createdByCode = false,
                               bool atFront = false);
    // Removes and deletes the component of that name (found by hash, at any depth); false when none.
    bool DeleteChild(const std::string& childName);
    bool DeleteChild(BaseComponent* child);
    // Takes the component out of this subtree without deleting it; the component or null.
    BaseComponent* RemoveChild(BaseComponent* child);
    BaseComponent* RemoveChildByName(const std::string& name);
    std::vector<BaseComponent*> DetachChildren();
    void AttachChildren(const std::vector<BaseComponent*>& children);
    void DeleteAllChildren();

    BaseComponent* FindChild(const std::string& name, bool recursive = true, bool byHash = true);
    BaseComponent* FindChildByName(const std::string& name, bool recursive = true);
    // This component or a descendant of any depth whose name has the same hash.
    BaseComponent* FindChildByHash(const std::string& name);
    BaseComponent* GetRoot();
    BaseComponent* FindAncestorByName(const std::string& name);
    int GetIndexInParent() const;
    void SwapChildren(const std::string& nameA, const std::string& nameB);
    void MoveInParent(int delta);
    void ForEachOnWindowActivated();
    void ForEachOnWindowClosed();
    // Pre-order (depth, name) of the descendants, leaving out what code or templates made.
    std::vector<std::pair<int, std::string>> ListDescendants(int depth) const;

    // ---- properties
    // Declares a property with its default value; returns its id. A second declaration keeps the
    // first value (and reports a different type).
    int AddProperty(const std::string& name, const PropertyValue& value);
    // Inline for a component without links, as nearly all are: the interface reads properties
    // many thousand times a frame.
    bool HasProperty(int id) const { return MayBeLinked(id) ? HasPropertyLinked(id) : OwnsSlot(id); }
    // The value (through the first link for a linked id), or the shared empty value.
    const PropertyValue& GetProperty(int id) const {
        if (!MayBeLinked(id) && OwnsSlot(id)) return *m_properties[static_cast<size_t>(id)];
        return GetPropertyLinked(id);
    }
    // Typed reads of int, bool and std::string; a wrong type or a missing property is the fatal
    // "Type conflict" report.
    template <class T>
    T GetPropertyValue(int id) const;
    template <class T>
    T GetPropertyValue(const std::string& name) const;
    std::string GetPropertyTypeName(const std::string& name) const;
    std::vector<std::string> GetPropertyNames() const;
    std::vector<NamedPropertyValue> GetAllProperties() const;
    void DumpProperties(std::ostream& out) const;

    // Writes a property; false when it is locked (and `lock` is not set), missing or equal. A
    // locking write locks the property against ordinary writes.
    bool SetPropertyValueById(int id, const PropertyValue& value, bool lock = false);
    bool SetPropertyValue(const std::string& name, const PropertyValue& value, bool lock = false);
    bool IsPropertyLocked(int id) const { return m_lockedIds.count(id) != 0; }
    // Ordinary writes reach the property again; its value stays.
    void UnlockProperty(int id) { m_lockedIds.erase(id); }

    std::vector<NamedPropertyValue>& GetDifferenceList() { return m_differenceList; }
    void ApplyDifferenceList();
    void RebuildDifferenceList();
    // Localizes the string properties of the whole subtree in place; sets no changed flags. A text
    // the localizer refuses keeps its key, with an error line naming the window and the control.
    void LocalizeStrings(LocalizerInterface& localizer);

    // ---- linked properties
    // Links property `name` to property `childProperty` of the component `childName` (this one or a
    // descendant); the property id, or -1 when no such component exists. A link through which the
    // property would reach itself (directly, or through other links) is refused with an error line
    // naming the component and the file being loaded (ComponentLoadFile), and gives -1.
    int AddLinkedProperty(const std::string& name, const std::string& childName, const std::string& childProperty);
    // The same after checking (and reporting) that the child exists and has the property.
    int AddLinkedPropertyChecked(const std::string& name, const std::string& childName,
                                 const std::string& childProperty);
    bool RemoveLinkedProperty(const std::string& name, const std::string& childName, const std::string& childProperty);
    void BindLinkedProperties(const std::multimap<int, LoadedPropertyLink>& links);
    // Unbinds the links of this component and of every ancestor into the subtree of `child`; run
    // on the parent that `child` leaves.
    void UnbindLinksTo(BaseComponent* child);
    // Rebinds every link of the subtree by name; a link that would then lead back to itself is
    // reported and left unbound.
    void RebindLinks();
    // Erases this component's links into the subtree of `child`.
    void RemoveLinksTo(BaseComponent* child);
    // Gives the template's instances below this component the template's links that they lack; a
    // link that would lead back to itself in an instance is reported and skipped.
    void PropagateTemplateLinks(const BaseComponent& templateInstance);
    bool HasLinks() const { return m_hasLinks; }
    const std::multimap<int, PropertyLink>& GetLinks() const { return m_links; }

    // ---- reported values
    void SetReportedValue(const std::string& name, bool value);
    void ClearReportedValues() { m_reportedValues.clear(); }
    // The value of that name, or the shared empty value.
    const PropertyValue& GetReportedValue(const std::string& name) const;

    // ---- events and messages
    bool DeclareEvent(int type);
    void SetEventAction(int type, const std::string& actionName, bool replace);
    ComponentEvent* GetEventActions(int type);
    void RemoveOneShotActions(int type);
    void FillEventActions(int type, EventActionList& out);
    EventTable GetEventsCopy() const;
    // Runs the actions of the event; false in edit mode or when the slot holds none.
    bool FireEvent(int type);
    // The same, giving the message's parameters to the actions.
    bool FireEventWithParameters(int type, const InterfaceMessage& message);
    // Hands the message to the handler of its type; a type without a handler is fatal.
    bool ResieveMessage(const InterfaceMessage& message);

    // ---- update
    virtual bool Update(float seconds);
    virtual bool ApplyChanges();
    void SetChanged(bool value, bool recursive);
    bool IsChanged() const { return m_changed; }
    bool IsSubtreeChanged() const { return m_subtreeChanged; }

    // ---- component nodes (window files, skins, templates)
    // Writes the component with its events, links and the children that neither code nor a
    // template made. Always true.
    virtual bool TXMLSave(TXML::Node& node);
    // Reads what TXMLSave writes, creating the children by class name. False when the node is a
    // template instance whose template cannot be made. A document error (a missing required
    // value, a value of the wrong kind) is the fatal component-load error, which names the
    // component and the file of the enclosing ComponentLoadFile.
    virtual bool TXMLLoad(const TXML::Node& node);
    // Each child node or string value names a message type; the loaded slot replaces the old one.
    void LoadEvents(const TXML::Node& events);
    void SaveEvents(TXML::Node& events) const;
    // A deep copy made through the application: the class makes its own children again, the
    // children after them are cloned. Null when the class cannot be made.
    BaseComponent* Clone() const;

    // ---- diagnostics
    void DumpComponentsTree(std::ostream& out, int depth) const;
    // An estimate in bytes of the memory of the subtree, written out when a stream is given.
    int MemoryReport(std::ostream* out, int depth) const;

protected:
    // Runs the actions of an event fired by input (`event` may be null).
    bool FireEventWithInput(int type, const InputEvent* event);
    void SetMessageHandler(int type, MessageHandler handler);
    template <class Derived>
    void SetMessageHandler(int type, bool (Derived::*handler)(const InterfaceMessage&)) {
        SetMessageHandler(type, static_cast<MessageHandler>(handler));
    }

    bool OnPropertiesChange(const InterfaceMessage& message);
    bool OnEventHandlersChange(const InterfaceMessage& message);
    bool OnAddComponent(const InterfaceMessage& message);
    bool OnRemoveComponent(const InterfaceMessage& message);
    // The fatal component-load error: the text, the component and the file being loaded.
    [[noreturn]] void LoadFailed(const char* text) const;

    std::string m_className = "BaseComponent";

private:
    struct ErrorContext {
        std::string parent;
        std::string templateName;
        std::string root;
        std::string window;
    };
    ErrorContext GetErrorContext() const;

    void CheckNotFilled(const char* text) const;
    void IndexChild(BaseComponent* child);
    void UnindexChild(BaseComponent* child);
    void RemoveChildWalk(BaseComponent* child, BaseComponent*& found);
    void TakeOutOfParent(BaseComponent* child);
    bool PropagateTemplateLinksWalk(const BaseComponent& templateInstance);
    // Whether following links from property `childId` of `child` reaches property `id` of this one.
    bool LinkLeadsBack(int id, const BaseComponent* child, int childId) const;
    void ReportLinkLoop(int id, const std::string& childName, const std::string& childProperty) const;
    bool IsInSubtreeOf(const BaseComponent* top) const;
    [[noreturn]] void TypeConflict(const StdLib::LogPrefix& site, int id, const char* expected,
                                   const PropertyValue& current) const;
    // A slot of this component's own for an id some class declares.
    bool OwnsSlot(int id) const {
        return id >= 0 && static_cast<size_t>(id) < m_properties.size() && m_properties[static_cast<size_t>(id)] &&
               id < PropertyIdTable::ProcessLimit();
    }
    // Whether a link for the id was ever added here: only such reads look in the link map.
    bool MayBeLinked(int id) const {
        return m_hasLinks && static_cast<size_t>(id) < m_linkedIds.size() && m_linkedIds[static_cast<size_t>(id)];
    }
    void NoteLinkedId(int id);
    bool HasPropertyLinked(int id) const;
    const PropertyValue& GetPropertyLinked(int id) const;
    bool RunEventActions(int type, const ActionParameters* parameters, const InputEvent* event);
    void LoadEventSlot(const std::string& typeName, const std::vector<std::string>& actionNames);

    std::string m_name;
    std::string m_alias;
    BaseComponent* m_parent = nullptr;
    std::vector<BaseComponent*> m_children;
    EventTable m_events;
    std::multimap<int, PropertyLink> m_links;
    bool m_selected = false;
    bool m_templateInstance = false;
    bool m_parentsDirty = true;
    bool m_changed = true;
    bool m_subtreeChanged = false;
    VisualWindow* m_window = nullptr;
    std::set<int> m_lockedIds;
    bool m_filled = false;
    bool m_createdByCode = false;
    bool m_templatePart = false;
    bool m_hasLinks = false;
    // Ids that got a link, by id; kept when the link goes (such a read just takes the longer way).
    std::vector<bool> m_linkedIds;
    std::string m_templateName;
    std::vector<NamedPropertyValue> m_differenceList;
    std::vector<PropertyValue*> m_properties;
    std::vector<PropertyValue*> m_stringProperties;
    std::map<std::string, PropertyValue> m_reportedValues;
    std::vector<MessageHandler> m_messageHandlers;
    std::map<uint32_t, BaseComponent*> m_descendants;
    int m_childIterator = -1;
    int m_tabOrder = -1;
};

template <>
inline int BaseComponent::GetPropertyValue<int>(int id) const {
    const PropertyValue& value = GetProperty(id);
    if (value.GetType() != VT_INT) TypeConflict(LOG_PREFIX("GUI"), id, "int", value);
    return value.GetInt();
}
template <>
inline bool BaseComponent::GetPropertyValue<bool>(int id) const {
    const PropertyValue& value = GetProperty(id);
    if (value.GetType() != VT_BOOL) TypeConflict(LOG_PREFIX("GUI"), id, "bool", value);
    return value.GetBool();
}
template <>
std::string BaseComponent::GetPropertyValue<std::string>(int id) const;

// Moves the component one place toward the front or the back of its parent's children; false
// for null, for a component without a parent or at the first place; otherwise whether its new
// place is not the first.
bool MoveComponentBackward(BaseComponent* component);
bool MoveComponentForward(BaseComponent* component);

template <class T>
T BaseComponent::GetPropertyValue(const std::string& name) const {
    return GetPropertyValue<T>(GetPropertyId(name));
}

}  // namespace GUI
