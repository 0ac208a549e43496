// The application's skins and window loading: "skins.xml", the change of skin, the windows
// registry, window files, the compiled skin, templates and the class default property values.
#include <memory>
#include <set>

#include "GUI/GUIUtils/ResourceFolderName.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/DocumentCache.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/BaseManagers/NamedDocumentError.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "StdLibrary/Std/StringCase.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/ValueType.h"

namespace GUI {
namespace {

// Switches skins and turns resource documents into loaded windows. LoadSkins records the skins;
// SetSkin closes and clears the old windows, then takes the registry, default property values,
// templates and windows of the new one from a single compiled document or from separate text
// files. Windows from either source are built by LoadComponentFromNode and entered by
// RegisterWindow into m_loadedWindows. LoadWindow also brings in single windows later, through the
// registry. The text below ends the fatal messages about missing compiled files.
constexpr const char* kUpdateData = "\nPlease update the data with the data compiler and try again.";

// Without a current platform the root is empty, and file names are then used as they are.
std::string RootPath() {
    const Platform* platform = Platform::GetCurrentPlatform();
    return platform ? platform->rootPath : std::string();
}

// Takes its text by value, so the caller's string keeps its case. LoadDefaultRuntimeProperties
// uses it to match class and property names regardless of case.
std::string UpperSkinName(std::string text) {
    StdLib::ToUpper(text);
    return text;
}

// A folder or file name from a resource file that would lead outside the resource root ends the
// start-up: the data is shipped, and broken.
void RequireInsideRoot(const std::string& file, const std::string& name) {
    if (!StaysInResourceRoot(name))
        StdLib::FatalError("\"%s\": \"%s\" leads outside the resource folder", file.c_str(), name.c_str());
}

// The type comes from the live property, not from the document, so the stored value has the type
// the component already uses. Types not listed are read as strings.
PropertyValue ReadTyped(const TXML::Node& node, const std::string& name, int type) {
    const char* key = name.c_str();
    switch (type) {
        case VT_INT: return PropertyValue(node.GetInt(key, 0));
        case VT_BOOL: return PropertyValue(node.GetBool(key, false));
        case VT_FLOAT: return PropertyValue(node.GetFloat(key, 0.0f));
        default: return PropertyValue(node.GetString(key, std::string()));
    }
}

}  // namespace

void Application::LoadSkins() {
    const std::string path = RootPath() + "skins.xml";
    TXML::Document document;
    if (!m_provider || !m_provider->OpenTXML(document, path, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot load skins descriptions from '%s'", "skins.xml");
    const TXML::Node& root = document.GetRoot();
    // A document without any skin is as fatal as one that cannot be opened.
    if (root.GetNodeCount() == 0) StdLib::FatalError("Cannot load skins from '%s'", "skins.xml");
    NamingDocumentErrors(path, [&] {
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const TXML::Node& skin = root.GetNode(i);
            const std::string folder = skin.GetString("folder");
            const std::string windowsDir = skin.GetString("windows_dir");
            const std::string templatesDir = skin.GetString("templates_dir");
            const std::string registryFile = skin.GetString("windows_registry_filename");
            // All five are checked before the record is made, since they later become parts of
            // file paths. The skin's own name is among them because LoadBinarySkin builds a file
            // name from it.
            for (const std::string* part : {&skin.GetName(), &folder, &windowsDir, &templatesDir, &registryFile})
                RequireInsideRoot(path, *part);
            m_dataSettings.AddSkinInfo(skin.GetName(), folder, windowsDir, templatesDir, registryFile);
        }
    });
}

// Answers with the skin that is wanted, which differs from the loaded one while a deferred change
// is waiting.
const std::string& Application::GetRequestedSkinName() const {
    return m_pendingSkin.empty() ? m_currentSkin : m_pendingSkin;
}

// A deferred call only notes the name, and Update makes the change after the windows are updated.
// An immediate call replaces the windows before it returns.
void Application::SetSkin(const std::string& name, bool deferred, bool loadAllWindows) {
    // A deferred request is compared with the latest request: with A loaded and B waiting, asking
    // for B again changes nothing, while asking for A replaces B.
    const std::string& compared = deferred && !m_pendingSkin.empty() ? m_pendingSkin : m_currentSkin;
    if (name == compared) return;

    STARTUP_TIMER(timer, "SetSkin");
    if (deferred) {
        m_pendingSkin = name;
        return;
    }
    // A skin without a record is reported, and the windows of the current one stay.
    if (!m_dataSettings.FindSkin(name)) {
        m_dataSettings.SetCurrentSkin(name);
        return;
    }

    // Saved before the windows close, so that RestoreSavedStack at the end can bring back the ones
    // that were open.
    m_stack.SaveStack();
    m_stack.CloseAll();
    STARTUP_STEP(timer, "Close windows");

    // Must come before the windows are cleared: a message being built may point at a component
    // that is about to go.
    SafeConvertCurrentMessage();
    DropSelection();
    m_loadedWindows.Clear();
    m_dataSettings.SetCurrentSkin(name);
    // Update passes m_pendingSkin itself as the name, so the copy has to be made before the next
    // line clears it. The name must not be used after that.
    m_currentSkin = name;
    m_pendingSkin.clear();
    STARTUP_STEP(timer, "Unload windows");

    // The compiled skin holds its windows, so loadAllWindows plays no part in this branch.
    if (m_binaryResources) {
        LoadBinarySkin();
        STARTUP_STEP(timer, "Load binary");
    } else {
        LoadWindowsRegistry(m_dataSettings.GetCurrentSkin().registryFile, m_provider);
        STARTUP_STEP(timer, "Load windows registry");
        InitDefaultRuntimePropertiesFromFile();
        STARTUP_STEP(timer, "Load default runtime properties");
        LoadTemplates();
        STARTUP_STEP(timer, "Load templates");
        // Without this, windows are not read here and wait for LoadWindow.
        if (loadAllWindows) {
            LoadAllWindows(true);
            STARTUP_STEP(timer, "Load all windows");
        }
    }

    m_stack.RestoreSavedStack();
    STARTUP_STEP(timer, "Restore windows stack");
}

void Application::LoadWindowsRegistry(const std::string& path, IFileStreamProvider* provider) {
    if (!provider || !provider->Exists(path)) StdLib::FatalError("Cannot find registry xml file \"%s\"", path.c_str());
    TXML::Document document;
    if (!provider->OpenTXML(document, path, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot open registry xml file \"%s\"", path.c_str());
    NamingDocumentErrors(path, [&] { LoadRegistryFromNode(document.GetRoot()); });
}

// Replaces the whole registry. The value's name is the window and its text the file, so Main with
// "main.xml" gives a record for Main; if a name occurs twice, the later one wins.
void Application::LoadRegistryFromNode(const TXML::Node& node) {
    m_registry.clear();
    for (int i = 0; i < node.GetValueCount(); ++i) {
        const std::string& name = node.GetValueName(i);
        m_registry[name] = WindowRecord{name, node.GetString(i)};
    }
}

// The pointer leads into m_registry and is good only until the registry is loaded again.
const Application::WindowRecord* Application::GetWindowRecord(const std::string& name) const {
    const auto found = m_registry.find(name);
    return found == m_registry.end() ? nullptr : &found->second;
}

bool Application::LoadWindow(const std::string& name) {
    // A window already loaded counts as success, so callers may ask for it repeatedly.
    if (m_loadedWindows.IndexOf(name) >= 0) return true;
    SafeConvertCurrentMessage();
    const WindowRecord* record = GetWindowRecord(name);
    if (!record) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Window '" << name << "' not found in registry" << std::endl;
        return false;
    }
    // The registry is shipped data: a file outside the skin's folder is refused like a missing one.
    if (!StaysInResourceRoot(record->file)) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Window '" << name << "' names the file '" << record->file
                              << "' outside the resource folder" << std::endl;
        return false;
    }
    StdLib::LogStream() << LOG_PREFIX("GUI") << "LoadWindow: " << name << std::endl;
    // The registry gives the file relative to the skin's windows folder: "skin/windows/" and
    // "main.xml" make "skin/windows/main.xml".
    BaseComponent* root = TXMLLoadWindowFromFile(m_dataSettings.GetCurrentSkin().windowsFolder + record->file);
    if (!root) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot load window from file " << ' ' << RootPath()
                              << record->file << std::endl;
        AssertEx(false, "Cannot load window from file.\r\nSee log for details");
        return false;
    }
    return RegisterWindow(name, root) >= 0;
}

// Loads either every registry entry from its own file or all windows from the skin's
// "windows.bin".
bool Application::LoadAllWindows(bool fromRegistry) {
    if (fromRegistry) {
        bool all = true;
        // By name, not by record: a load may not change the registry, but names are cheap.
        std::vector<std::string> names;
        names.reserve(m_registry.size());
        for (const auto& entry : m_registry) names.push_back(entry.first);
        // Entries that share their name with a component class are skipped. LoadWindow stands
        // before && so that one failure does not keep the rest from loading.
        for (const std::string& name : names)
            if (!IsComponentClassRegistered(name)) all = LoadWindow(name) && all;
        return all;
    }
    const std::string path = m_dataSettings.GetCurrentSkin().skinFolder + "windows.bin";
    if (!m_provider || !m_provider->Exists(path))
        StdLib::FatalError("Cannot find file \"windows.bin\" in \"%s\"!%s", path.c_str(), kUpdateData);
    // The shared pointer keeps the document alive while the windows are built from its nodes.
    const std::shared_ptr<const TXML::Node> root = m_documentCache->GetDocument(path);
    ComponentLoadFile scope(path);
    LoadWindowsFromNode(*root);
    return true;
}

BaseComponent* Application::TXMLLoadWindowFromFile(const std::string& path) {
    if (!m_provider || !m_provider->Exists(path)) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Failed load window from file " << path << std::endl;
        return nullptr;
    }
    TXML::Document document;
    m_provider->OpenTXML(document, path, TXML::Document::FormatAuto);
    const TXML::Node& root = document.GetRoot();
    // A document without nodes is logged and gives null, which LoadWindow reports as a failed
    // load.
    if (root.GetNodeCount() < 1) {
        StdLib::LogStream() << LOG_PREFIX("GUI") << "Component not contains nodes" << std::endl;
        return nullptr;
    }
    ComponentLoadFile scope(path);
    // Only the first node is used, so a window file describes one component tree.
    return LoadComponentFromNode(root.GetNode(0));
}

// The node's name is the class to create: a node called Panel makes a Panel. The caller receives
// the component and has to hand it on or delete it.
BaseComponent* Application::LoadComponentFromNode(const TXML::Node& node) {
    const std::string& rootClassName = node.GetName();
    AssertEx(!rootClassName.empty(), "!rootClassName.empty()");
    if (rootClassName.empty()) return nullptr;
    // Held while it loads: a document error leaves it, and so must the component.
    std::unique_ptr<BaseComponent> component(CreateComponent(rootClassName));
    Assert(component != nullptr);
    if (!component) return nullptr;
    const bool loaded = component->TXMLLoad(node);
    Assert(loaded);
    // Ownership passes to the caller only here, once loading has ended without an exception.
    return component.release();
}

// The node's name is the window's name, and its Panel child holds the component tree.
bool Application::LoadWindowFromNode(const TXML::Node& node) {
    // Looked up before anything is built, so a duplicate costs no loading and the window already
    // there stays.
    const VisualWindow* guiWindow = m_loadedWindows.FindWindow(node.GetName());
    Assert(guiWindow == NULL);
    if (guiWindow) return false;
    SafeConvertCurrentMessage();
    BaseComponent* window = LoadComponentFromNode(node.GetExistingNode("Panel"));
    Assert(window);
    if (!window) return false;
    return RegisterWindow(node.GetName(), window) >= 0;
}

bool Application::LoadWindowsFromNode(const TXML::Node& node) {
    bool all = true;
    // The load stands before &&, so the windows after a failed one are still tried.
    for (int i = 0; i < node.GetNodeCount(); ++i) all = LoadWindowFromNode(node.GetNode(i)) && all;
    return all;
}

// Takes over a non-null root in either case: it is entered or deleted, and the caller must not use
// it after -1. Otherwise the result is the window's index.
int Application::RegisterWindow(const std::string& name, BaseComponent* root) {
    root->SetName(name);
    root->SetAlias(name);
    const VisualWindow* guiWindow = m_loadedWindows.FindWindow(name);
    Assert(guiWindow == NULL);
    if (guiWindow) {
        // The window loaded before stays; the second tree is not entered, and not kept.
        delete root;
        return -1;
    }
    return m_loadedWindows.Add(name, root);
}

// Enters a window built by the caller. On false, root is untouched and still the caller's, unlike
// in RegisterWindow. The alias here is "root", not the window's name.
bool Application::AddWindow(const std::string& name, BaseComponent* root) {
    if (name.empty() || !root || m_loadedWindows.IndexOf(name) >= 0) return false;
    SafeConvertCurrentMessage();
    root->SetName(name);
    root->SetAlias("root");
    m_loadedWindows.Add(name, root);
    return true;
}

// Clears the windows in the same order as SetSkin: first the message target becomes a name, then
// the selection goes, then the components. The skin and the registry stay, so LoadWindow can load
// the windows again.
void Application::UnloadWindows() {
    SafeConvertCurrentMessage();
    DropSelection();
    m_loadedWindows.Clear();
}

// Reads m_currentSkin, so SetSkin must store the new name first. A skin called Blue is read from
// "Blue.bin" in the root folder.
void Application::LoadBinarySkin() {
    const std::string path = RootPath() + m_currentSkin + ".bin";
    if (!m_provider || !m_provider->Exists(path))
        StdLib::FatalError("Cannot find binary skin \"%s\"!%s", path.c_str(), kUpdateData);
    const std::shared_ptr<const TXML::Node> root = m_documentCache->GetDocument(path);
    ComponentLoadFile scope(path);
    NamingDocumentErrors(path, [&] {
        // Registry, default values, templates and windows come in the same order as in the text
        // branch of SetSkin. All four nodes are asked for as existing ones.
        LoadRegistryFromNode(root->GetExistingNode("Registry"));
        LoadDefaultPropertyValues(root->GetExistingNode("DefaultPropertyValues"));
        TemplatesManager::Instance().LoadTemplates(root->GetExistingNode("templates"));
        LoadWindowsFromNode(root->GetExistingNode("Windows"));
    });
}

bool Application::LoadTemplates() {
    const std::string path = m_dataSettings.GetCurrentSkin().templatesFolder + "templates.xml";
    TXML::Document document;
    // Templates are required: a file that cannot be opened is fatal, unlike the default property
    // files below.
    if (!m_provider || !m_provider->OpenTXML(document, path, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot load templates from \"%s\"", path.c_str());
    ComponentLoadFile scope(path);
    return TemplatesManager::Instance().LoadTemplates(document.GetRoot());
}

void Application::InitDefaultRuntimePropertiesFromFile() {
    // Cleared before the file is tried, so a skin without one does not inherit the values of the
    // skin before it.
    m_defaultProperties.clear();
    const SkinInfo& skin = m_dataSettings.GetCurrentSkin();
    const std::string path = skin.skinFolder + "DefaultPropertyValues.xml";
    TXML::Document document;
    if (m_provider && m_provider->OpenTXML(document, path, TXML::Document::FormatAuto))
        NamingDocumentErrors(path, [&] { LoadDefaultPropertyValues(document.GetRoot()); });
    // The list of runtime properties is read only in edit mode; otherwise
    // m_defaultRuntimeProperties is left as it is.
    if (!m_editMode) return;

    m_defaultRuntimeProperties.clear();
    const std::string listPath = skin.skinFolder + "DefaultPropertyList.xml";
    // The list is optional, but one that exists and cannot be opened raises the assertion below.
    if (!m_provider || !m_provider->Exists(listPath)) return;
    TXML::Document list;
    const bool loaded = m_provider->OpenTXML(list, listPath, TXML::Document::FormatAuto);
    AssertEx(loaded, "Cannot load default runitme properties");
    if (loaded) LoadDefaultRuntimeProperties(list.GetRoot());
}

// Goes through the registered classes, not the document, so nodes for unknown classes are ignored.
// Every class gets an entry, which is empty if the document has no node for it.
void Application::LoadDefaultPropertyValues(const TXML::Node& node) {
    for (const auto& entry : m_classes) {
        // A temporary instance is made just to learn which properties the class has and of what
        // type; it is deleted at the end of each turn.
        std::unique_ptr<BaseComponent> instance(entry.second.create());
        std::vector<NamedPropertyValue> values;
        if (instance) {
            instance->Initialize();
            if (const TXML::Node* child = node.FindNodePtr(entry.first.c_str())) {
                for (const NamedPropertyValue& property : instance->GetAllProperties()) {
                    const int type = property.value.GetType();
                    // An empty value gives no type to read by, so such a property is left out.
                    if (type != VT_EMPTY)
                        values.push_back(NamedPropertyValue{property.name, ReadTyped(*child, property.name, type)});
                }
            }
        }
        m_defaultProperties[entry.first] = std::move(values);
    }
}

// The document only names properties; their values are taken from m_defaultProperties, so
// LoadDefaultPropertyValues must have run before.
void Application::LoadDefaultRuntimeProperties(const TXML::Node& node) {
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const TXML::Node& child = node.GetNode(i);
        std::set<std::string> names;
        // Upper case on both sides makes the match ignore case: "Width" in the list is stored as
        // "WIDTH" and finds a property called "width".
        for (int v = 0; v < child.GetValueCount(); ++v) names.insert(UpperSkinName(child.GetValueName(v)));
        const std::string key = UpperSkinName(child.GetName());
        std::vector<NamedPropertyValue>& runtime = m_defaultRuntimeProperties[key];
        for (const NamedPropertyValue& entry : m_defaultProperties[key])
            if (names.count(UpperSkinName(entry.name))) runtime.push_back(entry);
    }
}

}  // namespace GUI
