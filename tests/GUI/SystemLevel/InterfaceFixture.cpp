/*
 * Brings the interface library up for a test and turns a loaded window into comparable text. SetUp
 * prepares the platform, Start then initialises the application over it, and DumpWindow reads the
 * resulting component tree.
 */
#include "GUI/SystemLevel/InterfaceFixture.h"

#include <sstream>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/StringCase.h"
#include "txml/Document.h"

namespace GuiTest {
namespace {

// Walks parents before children in child order, so depth 2 gets four spaces and the text mirrors
// the tree.
void DumpTree(const GUI::BaseComponent& component, int depth, std::ostringstream& out) {
    std::string className = component.GetClassName();
    StdLib::ToUpper(className);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << component.GetName() << ' ' << className << '\n';
    for (const GUI::BaseComponent* child : component.GetChildren()) DumpTree(*child, depth + 1, out);
}

}  // namespace

void InterfaceTest::SetUp() {
    SetUpInterfaceLibrary();
    GUI::Application::ResetForTests();
    render.SetScreen(1024, 768, false);
    TXML::Document folders;
    // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs.
    ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));
    ASSERT_NE(nullptr, GUI::Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC));
}

void InterfaceTest::TearDown() {
    GUI::Application::ResetForTests();
    GUI::Platform::Reset();
}

void InterfaceTest::Start() { GUI::Application::Instance().Init(true, true, &cursor, &provider); }

std::string InterfaceTest::DumpWindow(const std::string& name) {
    GUI::VisualWindow* window = GUI::Application::Instance().FindWindow(name.c_str());
    GUI::BaseComponent* root = window ? window->GetRoot() : nullptr;
    // A window that is not loaded and one without a root both give an empty string.
    if (!root) return std::string();
    root->Update(0.0f);
    std::ostringstream out;
    DumpTree(*root, 0, out);
    return out.str();
}

}  // namespace GuiTest
