#pragma once
// The single object that runs the interface library. This part holds what components need of it:
// the registry of component classes (templates stand in for unknown class names), the class
// default property values, the edit-mode switch, the message spies, the notice that a component
// is about to be deleted, the stack of interface messages under construction, the table of
// loaded windows (and their visual windows) that messages are addressed through, and the window
// stack through which logic windows open and close; start-up from the resource files, the
// skins and their windows, and the three things the host does every frame: update, draw, input.
//
// Start-up and a frame:
//   GUI::RegisterStandardComponentClasses();
//   app.Init(true, true, &cursor, &provider);   // settings.xml, resources, skins, windows
//   app.Update(dt); app.Draw(0.03f); app.ProcessInputEvent(event);
//
// Sending a message:
//   app.BeginMessage("MENU_MAIN", "btn_start", GUI::MT_PROPERTIES_CHANGE);
//   app.AddParameter("visible", false);
//   app.EndMessage();   // delivered to the component, then told to the spies
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/BaseComponents/ComponentEvent.h"
#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/DataSettings.h"
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"

namespace TXML {
class Node;
}

namespace GUI {

class BaseComponent;
class DocumentCache;
class ICursor;
class IFileStreamProvider;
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

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // ---- life cycle
    // Start-up from the platform's resource files, each step timed in the start-up log: the
    // document cache, the cursor driver, "settings.xml" (its skin, the cursor blink time, the
    // tagged-text settings), the plain resources, colours, key priority table, textures, fonts,
    // texture units and sets, "skins.xml", the component classes, the current skin with its
    // windows, the actions manager and the logic windows. Missing or unreadable settings are
    // fatal errors naming the file.
    void Init(bool loadAllWindows, bool textFiles, ICursor* cursor, IFileStreamProvider* provider);
    // Releases the logic windows, the templates, classes, loaded windows, spies, plain resources
    // and colours; the destructor runs it when nothing did.
    void Shutdown();
    bool IsShuttingDown() const { return m_shuttingDown; }
    // Shuts down and forgets everything it was given: the next use starts as a new application
    // (tests).
    static void ResetForTests();
    // Forgets the resources start-up loads: textures, units, sets, fonts, plain resources,
    // colours, the key table and the tagged-text settings (tests).
    static void ResetResourcesForTests();
    // Keeps the cursor's shape and visibility when the driver changes; null is an assertion.
    void SetCursorDriver(ICursor* cursor);
    ICursor* GetCursorDriver() const { return m_cursor; }
    IFileStreamProvider* GetStreamProvider() const { return m_provider; }
    // The input cursor's blink time from "settings.xml", in seconds.
    static float& InputCursorBlinkTime();

    // ---- per frame
    // The input devices, sound, render, the window stack, then a pending localisation and skin.
    void Update(float dt);
    // The render frame around the window stack and the cursor; false when any step failed.
    bool Draw(float dt);
    // Moves the cursor for a move; 1 for a blocked kind (the windows never see it), else 2 when a
    // window took the event, 0 otherwise.
    int ProcessInputEvent(const InputEvent& event);
    void BlockInput(uint32_t kinds) { m_blockedInput |= kinds; }
    void UnblockInput(uint32_t kinds) { m_blockedInput &= ~kinds; }
    bool IsInputBlocked(uint32_t kinds) const { return (m_blockedInput & kinds) != 0; }

    // ---- skins and window loading
    // Reads "skins.xml" of the root path into the skin records.
    void LoadSkins();
    DataSettings& GetDataSettings() { return m_dataSettings; }
    // Replaces the loaded windows by those of the skin and reopens the windows that were open.
    // With `deferred` only the request is kept, for the next Update. The skin already current (or
    // already requested) does nothing.
    void SetSkin(const std::string& name, bool deferred, bool loadAllWindows);
    void SetSkinDeferred(const std::string& name) { SetSkin(name, true, true); }
    const std::string& GetCurrentSkinName() const { return m_currentSkin; }
    // The pending skin, else the current one.
    const std::string& GetRequestedSkinName() const;
    // The window from the registry's file; true when it is loaded already.
    bool LoadWindow(const std::string& name);
    bool LoadAllWindows(bool fromRegistry);
    // The first component node of the file; null (logged) when the file is missing or empty.
    BaseComponent* TXMLLoadWindowFromFile(const std::string& path);
    bool LoadWindowFromNode(const TXML::Node& node);
    bool LoadWindowsFromNode(const TXML::Node& node);
    // A component of the node's class (or template) loaded from the node; null when it cannot be
    // made or loaded (reported).
    BaseComponent* LoadComponentFromNode(const TXML::Node& node);
    // Enters a loaded window under its name (which the root takes as name and alias); -1 when a
    // window of the name is loaded already (an assertion).
    int RegisterWindow(const std::string& name, BaseComponent* root);
    // For windows made at run time: false for an empty name, a null root or a loaded name.
    bool AddWindow(const std::string& name, BaseComponent* root);
    // Closes every window, then deletes the loaded ones.
    void UnloadWindows();

    struct WindowRecord {
        std::string name;
        std::string file;
    };
    void LoadWindowsRegistry(const std::string& path, IFileStreamProvider* provider);
    void LoadRegistryFromNode(const TXML::Node& node);
    const WindowRecord* GetWindowRecord(const std::string& name) const;
    const std::map<std::string, WindowRecord>& GetWindowsRegistry() const { return m_registry; }
    void LoadBinarySkin();
    bool LoadTemplates();
    // The class default property values from the skin's "DefaultPropertyValues.xml" (none when it
    // is missing), in edit mode also the run-time property list.
    void InitDefaultRuntimePropertiesFromFile();
    void LoadDefaultPropertyValues(const TXML::Node& node);
    void LoadDefaultRuntimeProperties(const TXML::Node& node);
    DocumentCache* GetDocumentCache() const { return m_documentCache.get(); }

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

    bool IsEditMode() const { return m_editMode; }

    // Called by a component that is about to be deleted, so that nothing keeps a pointer to it:
    // the visual windows on the stack and the component's own window drop it (and its subtree).
    void ForgetComponent(BaseComponent* component);

    // ---- windows
    StackWindow& GetWindowStack() { return m_stack; }
    // Pushes the window with the layer and flags, then localises its tree; false for null. In
    // edit mode the window is loaded first (false when it cannot be).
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
    // The loaded window of that name, without regard to case; null reads as the empty name. In
    // edit mode a window of the registry that is not loaded yet is loaded.
    VisualWindow* FindWindow(const char* name) const;
    // The component of that name (by hash, then by name) in the loaded window of that name.
    BaseComponent* FindComponent(const std::string& windowName, const std::string& componentName) {
        return FindMessageTarget(windowName, componentName);
    }
    // The root of the top window's component of that name.
    BaseComponent* FindComponentInTopWindow(const std::string& componentName) {
        return FindComponent(GetTopWindowName(), componentName);
    }
    // The value of the component's property; the empty value when the window or component is
    // missing. Without a component name, the window root's (also empty when the look-up throws).
    PropertyValue GetComponentPropertyValue(const std::string& windowName, const std::string& componentName,
                                            const std::string& propertyName);
    PropertyValue GetComponentPropertyValue(const std::string& windowName, const std::string& propertyName);
    // The component of the window under the point.
    BaseComponent* FindComponentAt(const std::string& windowName, const Point& point);
    // The names of the window's components of that class (without regard to case), parents first.
    void FindComponentsOfClass(const std::string& windowName, const std::string& className,
                               std::vector<std::string>& names);
    void FindComponentsOfClassInTopWindow(const std::string& className, std::vector<std::string>& names) {
        FindComponentsOfClass(GetTopWindowName(), className, names);
    }
    std::set<std::string> GetChildNames(const std::string& windowName, const std::string& componentName);
    // Carries the links of every template into the top window's tree.
    void ApplyTemplatesToTopWindow();
    // Localises the top window's component of that name now (`immediately`, when one is pending)
    // or at the next Update.
    void RequestLocalization(const std::string& componentName, bool immediately);
    // The window root's properties to the log; a window that is not loaded is reported.
    void DumpWindowProperties(const std::string& windowName);
    bool CheckForUniqueNames(const std::string& windowName);
    // Stores the screen size and gives it to every stacked window.
    void SetScreenSize(int width, int height) { m_stack.SetScreenSize(width, height); }
    // Localises the component's tree with the current localizer. A text the localizer refuses is an
    // error line naming the window and the control, never the end of the process: windows open on
    // players' actions (the way back to the main menu), and a missing text must not end the game.
    void LocalizeComponent(BaseComponent* component);

    // Adds a spy once (null does nothing); `activate` makes it active, also when it was listed.
    void AddInputMessagesSpy(InputMessagesSpy* spy, bool activate);
    // A spy that goes leaves the list, so that no message reaches it after it is gone.
    void RemoveInputMessagesSpy(InputMessagesSpy* spy);
    // Tells every active spy that lists the message's type.
    void NotifyMessageSpies(BaseComponent* component, const InterfaceMessage& message);

    // ---- editing (ApplicationEditing.cpp)
    // An interface editor's operations: the game itself never switches edit mode on. In edit mode
    // windows load when they are asked for; the selected component carries its highlight flag (a
    // red frame), and a component deleted by any means is no longer selected. Everything written
    // goes below the editor data root (SetEditorDataRoot: the profile's "editor/" folder), where
    // the skin's editor paths are resolved; without a root, or for a path that would leave it,
    // nothing is written and the answer is false. Each file is replaced whole.
    //
    //   app.SetEditMode(true);
    //   app.SelectComponent("panel");
    //   app.SetPasteClass("Button", false);
    //   app.PasteComponentAt({40, 30});     // "Button", then "Button1", ... under "panel"
    //   app.SaveWindow("SAMPLE_COUNTER", "sample_counter.xml");
    //
    // No change when equal. Off: the selected component loses its highlight. On: the top window is
    // opened again with its layer and flags (loading it) and the selected component is highlighted.
    void SetEditMode(bool on);
    // The class (or template) a paste creates, and whether the new component keeps the properties
    // it was made with instead of taking the class's defaults.
    void SetPasteClass(const std::string& className, bool keepProperties);
    BaseComponent* GetSelectedComponent() const { return m_selectedComponent; }
    // The component of that name in the top window becomes the selection (true). Not found: the
    // selection is empty, the old component keeps its highlight, false.
    bool SelectComponent(const std::string& name);
    // The component of the top window under the point; false when there is none (or no top window).
    bool SelectComponentAt(const Point& point);
    // A new child of the paste class in the selected component, named uniquely in the top window,
    // moved to the point and selected; false (selection empty) without a top window, a paste class
    // or a selection.
    bool PasteComponentAt(const Point& point);
    // `base`, or base followed by the next number of a counter all windows share, while the root
    // has a component of that name: Button, Button1, Button2.
    std::string MakeUniqueChildName(BaseComponent* root, const std::string& base);
    // Sets "left" and "top" of the component so that it stands at the screen point: the "left"
    // and "top" of every ancestor that has both are taken off. Null does nothing.
    void MoveComponentTo(BaseComponent* component, const Point& point);
    std::vector<NamedPropertyValue> GetSelectedComponentOwnProperties() const;
    std::vector<NamedPropertyValue> GetSelectedComponentLinkedProperties() const;
    // The properties of the top window's component of that name (empty when there is none).
    std::vector<NamedPropertyValue> GetComponentProperties(const std::string& componentName);
    // A copy of the selected component's 55 event records (empty records without a selection).
    std::vector<ComponentEvent> GetSelectedComponentEvents() const;
    // Edit mode only: the class defaults read again and applied to the top window's tree.
    void ReloadTopWindowDefaults();
    // The component when it is among the top window's descendants whose names contain the pattern
    // (letter case ignored), else null.
    BaseComponent* IsTopWindowComponentOf(const std::string& pattern, BaseComponent* component);
    // Whether a visible component of the top window under the point has one of the names.
    bool IsPointOverNamedComponent(const Point& point, const std::vector<std::string>& names);

    // The folder on disk below which the editor writes ("" none: nothing is written).
    void SetEditorDataRoot(const std::string& folder) { m_editorDataRoot = folder; }
    const std::string& GetEditorDataRoot() const { return m_editorDataRoot; }
    // The file on disk of an editor path (a skin's editor folder and a file name), its folder made;
    // "" when there is no root or the path would leave it (a ".." part, a drive).
    std::string EditorFile(const std::string& editorPath) const;
    // Root "Root", a child named by the component's class holding TXMLSave's output, written in
    // text or binary form to the editor path. False when nothing could be written.
    bool SaveComponentToFile(BaseComponent* component, const std::string& editorPath, bool binary);
    // The loaded window's tree into the skin's editor windows folder under the file name, and the
    // file name under `newName` into the editor's windows registry (the editor's copy when there is
    // one, else the skin's, else a new one). A window that is not loaded: the Russian debug line
    // and false.
    bool SaveWindowAs(const std::string& windowName, const std::string& newName, const std::string& fileName, bool binary);
    bool SaveWindow(const std::string& windowName, const std::string& fileName) {
        return SaveWindowAs(windowName, windowName, fileName, false);
    }
    // Every window of the registry under its own name and file; true when all were written.
    bool SaveAllWindows();
    // The current values of every registered class's properties, a node per class, into
    // "DefaultPropertyValues.xml" of the skin's editor folder. False when nothing was written.
    bool SaveDefaultPropertyValues();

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

    // The start-up step "Apply settings" on the root of "settings.xml"; the current skin's name.
    std::string ApplySettings(const TXML::Node& root, const std::string& settingsFile);
    void LoadResources();
    void ReportWindowNotFound(const std::string& windowName);
    // The selection goes before the windows it may lie in.
    void DropSelection();
    // The counter of new child names, shared by all windows and bases (0 at start).
    static int& ChildNameCounter();

    std::unique_ptr<DocumentCache> m_documentCache;
    ICursor* m_cursor = nullptr;
    IFileStreamProvider* m_provider = nullptr;
    uint32_t m_blockedInput = 0;
    DataSettings m_dataSettings;
    std::map<std::string, WindowRecord> m_registry;
    std::string m_currentSkin;
    std::string m_pendingSkin;
    std::string m_pendingLocalization;
    bool m_shuttingDown = false;
    bool m_shutDown = false;
    bool m_binaryResources = true;

    std::map<std::string, CreatorRecord> m_classes;
    std::map<std::string, std::vector<NamedPropertyValue>> m_defaultProperties;
    std::map<std::string, std::vector<NamedPropertyValue>> m_defaultRuntimeProperties;
    std::vector<InputMessagesSpy*> m_spies;
    bool m_editMode = false;
    std::string m_clipboardClass;
    bool m_keepPastedProperties = false;
    BaseComponent* m_selectedComponent = nullptr;
    std::string m_editorDataRoot;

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
