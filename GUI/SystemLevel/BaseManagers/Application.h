#pragma once
// The single object that runs the interface library. This part holds what components need of it:
// the registry of component classes (templates stand in for unknown class names), the class
// default property values, the edit-mode switch, the message spies, the notice that a component
// is about to be deleted, the stack of interface messages under construction, the table of
// loaded windows (and their visual windows) that messages are addressed through, and the window
// stack through which logic windows open and close. Start-up, the frame and skins join it with
// their subsystems.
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

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"

namespace GUI {

class BaseComponent;
class InputMessagesSpy;
class InterfaceMessage;
class LogicWindow;
class VisualWindow;

// Makes a new component of one class.
using ComponentCreator = std::function<BaseComponent*()>;

class Application {
public:
    // The process's application, created on first use.
    static Application& Instance();

    Application() : m_loadedWindows(m_stack) {}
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

    // Called by a component that is about to be deleted, so that nothing keeps a pointer to it:
    // the visual windows on the stack and the component's own window drop it (and its subtree).
    void ForgetComponent(BaseComponent* component);

    // ---- windows
    StackWindow& GetWindowStack() { return m_stack; }
    // Pushes the window with the layer and flags, then localises its tree; false for null.
    bool OpenWindow(LogicWindow* window, int layer, int flags);
    // Removes it from the stack; false for null.
    bool CloseWindow(LogicWindow* window);
    void CloseAllWindows() { m_stack.CloseAll(); }
    void SaveWindowStack() { m_stack.SaveStack(); }
    void DumpWindowStack() const { m_stack.Dump(); }
    bool IsWindowInStack(const LogicWindow* window) const;
    LogicWindow* GetTopWindow() const { return m_stack.GetTopWindow(); }
    // Empty when the stack is empty.
    std::string GetTopWindowName() const;
    // The stacked window whose name equals the text exactly, or null.
    LogicWindow* FindOpenWindow(const std::string& name) const { return m_stack.FindOpenWindow(name); }
    // The hit test of the top window's root; false without a top window or its visual window.
    bool IsPointOverTopWindow(const Point& point) const;
    // The loaded window of that name, without regard to case; null reads as the empty name.
    VisualWindow* FindWindow(const char* name) const;
    // The component of that name (by hash, then by name) in the loaded window of that name.
    BaseComponent* FindComponent(const std::string& windowName, const std::string& componentName) {
        return FindMessageTarget(windowName, componentName);
    }
    // Stores the screen size and gives it to every stacked window.
    void SetScreenSize(int width, int height) { m_stack.SetScreenSize(width, height); }
    // Localises the component's tree with the current localizer; a localisation error is fatal,
    // naming the window and the component.
    void LocalizeComponent(BaseComponent* component);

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

    // The stack outlives the table, which closes it when it empties.
    StackWindow m_stack;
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
