// The application's operations for an interface editor: edit mode, the selected component, pasting
// and moving components, their property lists, and writing windows, the windows registry and the
// class defaults below the editor data root.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "GUI/GUIUtils/ResourceFolderName.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringCase.h"
#include "txml/Document.h"

namespace GUI {

namespace {

// The top window's root component, or null without a top window or its visual window.
BaseComponent* TopRoot(const Application& application) {
    const LogicWindow* top = application.GetTopWindow();
    VisualWindow* visual = top ? top->GetVisualWindow() : nullptr;
    return visual ? visual->GetRoot() : nullptr;
}

// Null is accepted, so callers can pass the selection as it is, whether or not a component is
// selected.
void Highlight(BaseComponent* component, bool on) {
    if (component) component->SetSelected(on);
}

// Each name is turned into its property id and read from the component at the time of the call;
// the result keeps the order of the names.
std::vector<NamedPropertyValue> NamedValues(const BaseComponent& component, const std::vector<std::string>& names) {
    std::vector<NamedPropertyValue> values;
    values.reserve(names.size());
    for (const std::string& name : names) values.push_back({name, component.GetProperty(GetPropertyId(name))});
    return values;
}

// Both texts are taken by value because the lower-casing works in place. "Btn" is found in
// "MENU_BTN_1", and an empty pattern is found in every text.
bool ContainsWithoutCase(std::string text, std::string pattern) {
    StdLib::ToLower(text);
    StdLib::ToLower(pattern);
    return text.find(pattern) != std::string::npos;
}

// Goes depth first and adds a parent before its children. The component passed in is not tested
// itself, and a child whose name does not match is still searched below.
void CollectNamed(BaseComponent* component, const std::string& pattern, std::vector<BaseComponent*>& found) {
    for (BaseComponent* child : component->GetChildren()) {
        if (ContainsWithoutCase(child->GetName(), pattern)) found.push_back(child);
        CollectNamed(child, pattern, found);
    }
}

// A hidden component ends the search of its whole subtree. A component that misses the point does
// not: its children are still tried, so one that reaches outside its parent can be found. Names
// are compared with regard to case.
bool AnyShownUnder(VisualComponent* component, const Point& point, const std::vector<std::string>& names) {
    if (!component->IsShown()) return false;
    if (component->ContainsPoint(point))
        for (const std::string& name : names)
            if (component->GetName() == name) return true;
    // The walk goes on only through visual children; whatever lies below a child that is not
    // visual is not looked at.
    for (BaseComponent* child : component->GetChildren())
        if (VisualComponent* visual = child->AsVisual(); visual && AnyShownUnder(visual, point, names)) return true;
    return false;
}

// The path with its extension (after the last dot of the last part) replaced by "xml".
std::string WithXmlExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/windows" becomes "a.b/windows.xml",
    // while "a.b/windows.bin" has its own extension replaced and gives the same result.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".xml";
    return path.substr(0, dot + 1) + "xml";
}

// Writes the document to the disk file; false (reported) when the document library refuses.
bool WriteDocument(TXML::Document& document, const std::string& file, bool binary) {
    // An exception ends here as a false result, so a caller can carry on with its remaining steps
    // after a failed write.
    try {
        return document.Save(file, binary ? TXML::Document::FormatAuto : TXML::Document::FormatText);
    } catch (const std::exception& error) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot write \"" << file << "\": " << error.what() << std::endl;
        return false;
    }
}

}  // namespace

// One number serves all base names, so the numbers of one base can have gaps: when "Button1" took
// 1, the next clash on "Panel" gives "Panel2".
int& Application::ChildNameCounter() {
    static int counter = 0;
    return counter;
}

// Only the pointer is forgotten; the component is not touched, so its highlight flag stays as it
// was.
void Application::DropSelection() { m_selectedComponent = nullptr; }

void Application::SetEditMode(bool on) {
    if (m_editMode == on) return;
    // The mode changes before the window is opened again below, because OpenWindow loads the
    // window first only when edit mode is already on.
    m_editMode = on;
    if (!on) {
        // The selection itself is kept, so switching edit mode on again can highlight the same
        // component.
        Highlight(m_selectedComponent, false);
        return;
    }
    if (LogicWindow* top = GetTopWindow()) {
        // The entry is a copy, so the layer and flags handed to OpenWindow do not depend on what
        // opening does to the stack.
        const StackWindow::WindowInfo entry = m_stack.FindEntry(top);
        OpenWindow(top, entry.layer, entry.flags);
    }
    Highlight(m_selectedComponent, true);
}

// The class name is stored unchecked. An empty one makes PasteComponentAt refuse, and an unknown
// one shows up only when the child is created.
void Application::SetPasteClass(const std::string& className, bool keepProperties) {
    m_clipboardClass = className;
    m_keepPastedProperties = keepProperties;
}

bool Application::SelectComponent(const std::string& name) {
    if (m_selectedComponent && m_selectedComponent->GetName() == name) return true;
    BaseComponent* found = FindComponentInTopWindow(name);
    if (!found) {
        m_selectedComponent = nullptr;
        return false;
    }
    // The old highlight goes off before the new one comes on. In the other order, a look-up that
    // returned the component already selected would leave it unlit.
    Highlight(m_selectedComponent, false);
    m_selectedComponent = found;
    Highlight(found, true);
    return true;
}

bool Application::SelectComponentAt(const Point& point) {
    // Without a top root the call leaves the present selection and its highlight alone; a miss
    // further down empties the selection.
    if (!TopRoot(*this)) return false;
    Highlight(m_selectedComponent, false);
    m_selectedComponent = FindComponentAt(GetTopWindowName(), point);
    Highlight(m_selectedComponent, true);
    return m_selectedComponent != nullptr;
}

// The new component becomes the selection and so the parent of the next paste. To paste siblings,
// select the common parent again before each one.
bool Application::PasteComponentAt(const Point& point) {
    BaseComponent* root = TopRoot(*this);
    if (!root || m_clipboardClass.empty()) {
        m_selectedComponent = nullptr;
        return false;
    }
    // The name is chosen before the child exists, and against the whole window tree rather than
    // the siblings, because components are looked up by name within a window.
    const std::string name = MakeUniqueChildName(root, m_clipboardClass);
    BaseComponent* pasted = nullptr;
    if (BaseComponent* parent = m_selectedComponent) {
        pasted = parent->CreateChild(m_clipboardClass, name);
        Highlight(parent, false);
        // CreateChild may give null. The selection is then empty and the parent has already lost
        // its highlight; the check below turns this into a false result.
        m_selectedComponent = pasted;
        Highlight(pasted, true);
    }
    if (!pasted) {
        m_selectedComponent = nullptr;
        return false;
    }
    // The defaults come before the move: a default "left" or "top" applied afterwards would
    // overwrite the position asked for.
    if (!m_keepPastedProperties) pasted->ApplyDefaultProperties();
    MoveComponentTo(pasted, point);
    return true;
}

// The counter rises on each clash until a free name turns up. With the counter at 4 and both
// "Button" and "Button5" in the tree, the result is "Button6". A null root gives the base
// unchanged.
std::string Application::MakeUniqueChildName(BaseComponent* root, const std::string& base) {
    std::string name = base;
    while (root && root->FindChild(name, true, true)) name = base + std::to_string(++ChildNameCounter());
    return name;
}

void Application::MoveComponentTo(BaseComponent* component, const Point& point) {
    if (!component) return;
    const int left = GetPropertyId("left");
    const int top = GetPropertyId("top");
    int x = point.x;
    int y = point.y;
    // Turns the screen point into an offset from the parents. For the point (100, 80), a parent at
    // left 10, top 20 and a grandparent at left 30, top 5, the component gets left 60 and top 55.
    // The result may be negative.
    for (const BaseComponent* ancestor = component->GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        // An ancestor with only one of the two properties is skipped for both axes.
        if (!ancestor->HasProperty(left) || !ancestor->HasProperty(top)) continue;
        y -= ancestor->GetProperty(top).GetInt();
        x -= ancestor->GetProperty(left).GetInt();
    }
    if (!component->HasProperty(left) || !component->HasProperty(top)) return;
    component->SetPropertyValue("left", PropertyValue(x), false);
    component->SetPropertyValue("top", PropertyValue(y), false);
}

std::vector<NamedPropertyValue> Application::GetSelectedComponentOwnProperties() const {
    if (!m_selectedComponent) return {};
    const auto& links = m_selectedComponent->GetLinks();
    std::vector<std::string> own;
    // Links are keyed by property id, so each name is converted before the test. A property with
    // at least one link is left to GetSelectedComponentLinkedProperties.
    for (const std::string& name : m_selectedComponent->GetPropertyNames())
        if (!links.count(GetPropertyId(name))) own.push_back(name);
    return NamedValues(*m_selectedComponent, own);
}

std::vector<NamedPropertyValue> Application::GetSelectedComponentLinkedProperties() const {
    if (!m_selectedComponent) return {};
    const auto& links = m_selectedComponent->GetLinks();
    std::vector<std::string> linked;
    // A property may have several links under the same id. Stepping to the upper bound of the
    // current id lists it once: ids 3, 3, 7 give 3 and 7.
    for (auto link = links.begin(); link != links.end(); link = links.upper_bound(link->first))
        linked.push_back(PropertyIdTable::Instance().GetName(link->first));
    return NamedValues(*m_selectedComponent, linked);
}

std::vector<NamedPropertyValue> Application::GetComponentProperties(const std::string& componentName) {
    const BaseComponent* component = FindComponentInTopWindow(componentName);
    return component ? NamedValues(*component, component->GetPropertyNames()) : std::vector<NamedPropertyValue>();
}

std::vector<ComponentEvent> Application::GetSelectedComponentEvents() const {
    // The result has MESSAGE_TYPE_COUNT records in every case, so callers can index it by message
    // type; records the component's table does not reach stay empty.
    std::vector<ComponentEvent> events(MESSAGE_TYPE_COUNT);
    if (!m_selectedComponent) return events;
    const BaseComponent::EventTable table = m_selectedComponent->GetEventsCopy();
    for (int i = 0; i < table.Size() && i < MESSAGE_TYPE_COUNT; ++i) events[static_cast<std::size_t>(i)] = table[i];
    return events;
}

void Application::ReloadTopWindowDefaults() {
    if (!m_editMode) return;
    // A loaded window's root carries the name of the window, so looking up the window's name as a
    // component name finds the root.
    BaseComponent* component = FindComponentInTopWindow(GetTopWindowName());
    if (!component) return;
    // The file is read first, so that the values applied to the tree are the fresh ones.
    InitDefaultRuntimePropertiesFromFile();
    component->ApplyRuntimeProperties();
}

// The component is matched by address against the collected ones and is not dereferenced. The root
// itself is not among the candidates.
BaseComponent* Application::IsTopWindowComponentOf(const std::string& pattern, BaseComponent* component) {
    BaseComponent* root = TopRoot(*this);
    if (!root || !component) return nullptr;
    std::vector<BaseComponent*> found;
    CollectNamed(root, pattern, found);
    return std::find(found.begin(), found.end(), component) != found.end() ? component : nullptr;
}

bool Application::IsPointOverNamedComponent(const Point& point, const std::vector<std::string>& names) {
    const LogicWindow* top = GetTopWindow();
    VisualWindow* visual = top ? top->GetVisualWindow() : nullptr;
    VisualComponent* root = visual ? visual->GetVisualRoot() : nullptr;
    return root && AnyShownUnder(root, point, names);
}

std::string Application::EditorFile(const std::string& editorPath) const {
    if (m_editorDataRoot.empty()) return {};
    std::size_t start = 0;
    while (start < editorPath.size() && (editorPath[start] == '/' || editorPath[start] == '\\')) ++start;
    // Leading slashes must go: joining an absolute path to the root with std::filesystem would
    // replace the root instead of extending it. A path of nothing but slashes ends up empty and is
    // refused.
    std::string relative = editorPath.substr(start);
    if (relative.empty() || !StaysInResourceRoot(relative)) return {};
    // Outside Windows a backslash is an ordinary character in a file name, so folders are split
    // with forward slashes only: "ui\windows\a.xml" becomes "ui/windows/a.xml".
    for (char& c : relative)
        if (c == '\\') c = '/';
    const std::filesystem::path file = std::filesystem::path(m_editorDataRoot) / relative;
    std::error_code error;
    // The error code form reports a failure without throwing, and a folder that exists already is
    // no error. This runs after the path test, so a refused path creates nothing.
    std::filesystem::create_directories(file.parent_path(), error);
    return error ? std::string() : file.string();
}

bool Application::SaveComponentToFile(BaseComponent* component, const std::string& editorPath, bool binary) {
    const std::string file = EditorFile(editorPath);
    if (!component || file.empty()) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot write \"" << editorPath << "\": no editor data root holds it" << std::endl;
        return false;
    }
    TXML::Document document;
    // The child node carries the class name because loading a component from a node takes the
    // class to create from the node's name.
    component->TXMLSave(document.CreateRoot("Root", true).AddNode(component->GetClassName()));
    return WriteDocument(document, file, binary);
}

bool Application::SaveWindowAs(const std::string& windowName, const std::string& newName, const std::string& fileName, bool binary) {
    BaseComponent* root = m_loadedWindows.FindRoot(windowName);
    if (m_loadedWindows.IndexOf(windowName) < 0 || !root) {
        StdLib::LogStream() << "Application::SaveWindowAs: Невозможно сохранить окно в файл " << ' ' << fileName << ' '
                            << " окна не существует!" << std::endl;
        return false;
    }
    if (!m_dataSettings.HasCurrentSkin()) return false;
    const SkinInfo& skin = m_dataSettings.GetCurrentSkin();
    // The name is kept, not the pointer, because the next line changes the selection; the
    // component is selected again by this name at the end.
    const std::string selected = m_selectedComponent ? m_selectedComponent->GetName() : std::string();
    SelectComponent(windowName);
    bool written = SaveComponentToFile(root, skin.editorWindowsFolder + fileName, binary);

    // The registry: what the editor wrote before keeps the windows saved earlier; else the skin's.
    const std::string registry = WithXmlExtension(skin.editorRegistryFile);
    const std::string registryFile = EditorFile(registry);
    TXML::Document document;
    bool loaded = false;
    if (!registryFile.empty() && std::filesystem::exists(registryFile)) loaded = document.Load(registryFile, TXML::Document::FormatAuto);
    // The skin's own registry is read through the stream provider but not written back: the merged
    // list goes to the editor's file only.
    if (!loaded && m_provider && m_provider->Exists(WithXmlExtension(skin.registryFile)))
        loaded = m_provider->OpenTXML(document, WithXmlExtension(skin.registryFile), TXML::Document::FormatAuto);
    if (!loaded) document.CreateRoot("Windows", true);
    // Without a registry file on disk the answer is false, even when the window itself was
    // written.
    written = !registryFile.empty() && written;
    if (!registryFile.empty()) {
        try {
            document.GetRoot().SetString(newName.c_str(), fileName);
            // The write stands to the left of the && so that it runs even when the window file
            // failed before it.
            written = WriteDocument(document, registryFile, false) && written;
        } catch (const std::exception& error) {
            // The exception is caught here so that the selection is still restored below.
            StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Cannot write \"" << registryFile << "\": " << error.what() << std::endl;
            written = false;
        }
    }
    if (!selected.empty()) SelectComponent(selected);
    return written;
}

bool Application::SaveAllWindows() {
    bool all = true;
    // The save comes before "&& all", so one failed window does not keep the later ones from being
    // written; it only makes the final answer false.
    for (const auto& [name, record] : m_registry) all = SaveWindowAs(name, name, record.file, false) && all;
    return all;
}

bool Application::SaveDefaultPropertyValues() {
    if (!m_dataSettings.HasCurrentSkin()) return false;
    const std::string file = EditorFile(m_dataSettings.GetCurrentSkin().editorSkinFolder + "DefaultPropertyValues.xml");
    if (file.empty()) return false;
    TXML::Document document;
    TXML::Node& root = document.CreateRoot("DefaultPropertyValues", true);
    for (const auto& [key, record] : m_classes) {
        // The creator is called directly, not through CreateComponent, so the instance is not
        // initialised and the properties may still have to be declared below.
        BaseComponent* instance = record.create ? record.create() : nullptr;
        if (!instance) continue;
        if (!instance->IsFilled()) instance->FillProperties();
        TXML::Node& node = root.GetOrAddNode(key.c_str());
        for (const std::string& name : instance->GetPropertyNames()) {
            const PropertyValue& value = instance->GetProperty(GetPropertyId(name));
            // Properties of other types than these four are left out of the file.
            switch (value.GetType()) {
                case VT_STRING: node.SetString(name.c_str(), value.GetString()); break;
                case VT_FLOAT: node.AddFloat(name.c_str(), value.GetFloat()); break;
                case VT_INT: node.SetInt(name.c_str(), value.GetInt()); break;
                case VT_BOOL: node.SetBool(name.c_str(), value.GetBool()); break;
                default: break;
            }
        }
        // The instance has no parent and belongs to this loop, which deletes it before the next
        // class is made.
        delete instance;
    }
    return WriteDocument(document, file, false);
}

}  // namespace GUI
