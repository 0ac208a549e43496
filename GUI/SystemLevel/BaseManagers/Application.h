#pragma once
// The single object that runs the interface library. This part holds what components need of it:
// the registry of component classes (templates stand in for unknown class names), the class
// default property values, the edit-mode switch, the message spies, the notice that a component
// is about to be deleted, the stack of interface messages under construction and the table of
// loaded windows that messages are addressed through. Start-up, the window stack and skins join
// it with their subsystems.
//
// Sending a message:
//   app.BeginMessage("MENU_MAIN", "btn_start", GUI::MT_PROPERTIES_CHANGE);
//   app.AddParameter("visible", false);
//   app.EndMessage();   // delivered to the component, then told to the spies
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

namespace GUI {

class BaseComponent;
class InputMessagesSpy;
class InterfaceMessage;

// Makes a new component of one class.
using ComponentCreator = std::function<BaseComponent*()>;

class Application {
public:
    // The process's application, created on first use.
    static Application& Instance();

    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Component classes, by name without regard to case. A second registration of a name is
    // refused (false) and the first one stays; a null creator is an assertion.
    bool RegisterComponentClass(const std::string& name, ComponentCreator creator);
    // A new, initialised component of the class; for a name that is no class, an instance of the
    // template of that (upper-cased) name; null (reported) when it is neither.
    BaseComponent* CreateComponent(const std::string& className);
    // A registered class or a template of the upper-cased name.
    bool IsComponentClassRegistered(const std::string& className) const;
    // The registered names, upper-cased, in registry order.
    std::vector<std::string> GetRegisteredClassNames() const;
    // Start-up step "init fabric": makes one component of every registered class, lets it declare
    // its properties and deletes it, then freezes the property id table.
    void InitComponentClasses();

    // The default property values of a class (upper-cased); a missing class gets an empty list.
    std::vector<NamedPropertyValue>& FindDefaultProperties(const std::string& className);
    std::vector<NamedPropertyValue>& FindDefaultRuntimeProperties(const std::string& className);

    void SetEditMode(bool on) { m_editMode = on; }
    bool IsEditMode() const { return m_editMode; }

    // Called by a component that is about to be deleted, so that nothing keeps a pointer to it.
    void ForgetComponent(BaseComponent* component);

    // Adds a spy once (null does nothing); `activate` makes it active, also when it was listed.
    void AddInputMessagesSpy(InputMessagesSpy* spy, bool activate);
    // Tells every active spy that lists the message's type.
    void NotifyMessageSpies(BaseComponent* component, const InterfaceMessage& message);

    // ---- interface messages
    static constexpr int MESSAGE_STACK_SIZE = 16;
    // Opens a message addressed by window and component name in the next slot. Opening one while
    // another is being built is an assertion; a 17th nested message is fatal.
    void BeginMessage(const std::string& windowName, const std::string& componentName, int type);
    // The same addressed to the component itself.
    void BeginMessage(BaseComponent* component, int type);
    // Adds to the message being built; without one, an assertion and nothing is added.
    void AddParameterToMessage(const std::string& name, const PropertyValue& value);
    // The form callers use: false (logged, assertion) when no message is being built.
    bool AddParameter(const std::string& name, const PropertyValue& value);
    // Delivers the message being built to its target (a message whose target cannot be found is
    // dropped) and tells the spies; handlers may send messages of their own meanwhile. The count
    // of messages left on the stack.
    int EndMessage();
    bool IsBuildMessage() const { return m_buildingMessage; }
    int GetMessageCount() const { return m_messageCount; }
    // The message being built or delivered last (the top slot); null when the stack is empty.
    const InterfaceMessage* GetTopMessage() const;
    // Empties the stack and stops building (tests, after a fatal error they survived).
    void ResetMessageStack();
    // Turns the target component of a message under construction into its name, so that the
    // message survives the deletion of the component (called before windows are unloaded).
    void SafeConvertCurrentMessage();
    // The component of that name in the loaded window of that name, or null.
    BaseComponent* FindMessageTarget(const std::string& windowName, const std::string& componentName);
    LoadedWindowTable& GetLoadedWindows() { return m_loadedWindows; }

    // A debugging aid: logs each property-change message for the component that changes the
    // property.
    void SetPropertyChangeSpy(bool enabled, const std::string& componentName, const std::string& propertyName);
    void PropertyChangeSpyCheck(const InterfaceMessage& message, const std::string& componentName,
                                const std::string& propertyName);
    // Writes the message between a header and a footer line to the debug log.
    void DumpMessage(const InterfaceMessage& message);

private:
    struct CreatorRecord {
        std::string className;
        ComponentCreator create;
    };

    std::map<std::string, CreatorRecord> m_classes;
    std::map<std::string, std::vector<NamedPropertyValue>> m_defaultProperties;
    std::map<std::string, std::vector<NamedPropertyValue>> m_defaultRuntimeProperties;
    std::vector<InputMessagesSpy*> m_spies;
    bool m_editMode = false;

    LoadedWindowTable m_loadedWindows;
    // The slots are made once and reused: building a message copies into its slot.
    std::array<InterfaceMessage, MESSAGE_STACK_SIZE> m_messages;
    int m_messageCount = 0;
    bool m_buildingMessage = false;
    bool m_propertySpyEnabled = false;
    std::string m_propertySpyComponent;
    std::string m_propertySpyProperty;
};

}  // namespace GUI
