/*
 * Builds component trees, loaded windows and input events for the GUI tests. A tree is made in
 * code or read from a sample description, then updated once and entered in the application's
 * loaded-window table under its root's own name. The table is global to the application, so a
 * LoadedWindows object empties it on destruction and keeps one test's windows from reaching the
 * next.
 */
#include "GUI/SystemLevel/WindowTestSupport.h"

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/SystemLevel/BaseComponents/ComponentLoadFile.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "txml/Document.h"
#include "support/InterfaceText.h"

namespace GuiTest {

GUI::VisualComponent* MakeVisual(const std::string& name, int left, int top, int width, int height,
                                 GUI::BaseComponent* parent, const std::string& className) {
    auto* component = Make<GUI::VisualComponent>(className, name);
    component->SetPropertyValue("left", left);
    component->SetPropertyValue("top", top);
    component->SetPropertyValue("width", width);
    component->SetPropertyValue("height", height);
    if (parent) parent->AddChild(component);
    else component->SetPropertyValue("can_be_outside", true);
    return component;
}

ScopedColourTable::ScopedColourTable() {
    // Create receives only a pointer, so the colours are static and outlive each table made from
    // them.
    static TestSupport::InterfaceTextColours colours;
    Dwcolors::ColorTable::Create("colors.xml", &colours);
}

ScopedColourTable::~ScopedColourTable() { Dwcolors::ColorTable::Destroy(); }

LoadedWindows::~LoadedWindows() { GUI::Application::Instance().GetLoadedWindows().Clear(); }

void LoadedWindows::Add(GUI::BaseComponent* root) {
    root->Update(0.0f);
    GUI::Application::Instance().GetLoadedWindows().Add(root->GetName(), root);
}

GUI::BaseComponent* LoadedWindows::AddSample(const std::string& file) {
    const std::string path = "/resource/interface/Pansiel/windows/" + file;
    FolderProvider provider(SampleDataFolder());
    TXML::Document document;
    // GetNode(0) below needs a first node, so a document with an empty root counts as unreadable
    // too.
    if (!provider.OpenTXML(document, path, TXML::Document::FormatAuto) || document.GetRoot().GetNodeCount() < 1)
        return nullptr;
    const TXML::Node& node = document.GetRoot().GetNode(0);
    GUI::BaseComponent* root = GUI::Application::Instance().CreateComponent(node.GetName());
    if (!root) return nullptr;
    GUI::ComponentLoadFile scope(path);
    if (!root->TXMLLoad(node)) {
        // The root is not in the loaded-window table yet, so clearing that table would not reach
        // it and it is deleted here.
        delete root;
        return nullptr;
    }
    Add(root);
    return root;
}

GUI::InputEvent MouseEvent(uint32_t flags, int x, int y, uint32_t button) {
    return GUI::InputEvent{button, flags, 0, x, y, GUI::InputEvent::MOUSE};
}

GUI::InputEvent KeyEvent(uint32_t flags, uint32_t scanCode, uint32_t modifiers) {
    return GUI::InputEvent{scanCode, flags, modifiers, 0, 0, GUI::InputEvent::KEYBOARD};
}

}  // namespace GuiTest
