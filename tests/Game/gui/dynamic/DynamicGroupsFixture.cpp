/*
 * Wraps each test in a running interface and an emptied group manager, and gives tests short ways
 * to load groups from text, show them and read their properties. SetUp starts the interface before
 * it registers actions, and TearDown clears the manager while that interface is still up. A group
 * has to be loaded before ShowActive can find it by id.
 */
#include "Game/gui/dynamic/DynamicGroupsFixture.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/dynamic/DynamicControlActions.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/io/Sdl/Reader.h"

namespace DynamicTest {

void DynamicGroupsTest::SetUp() {
    InterfaceTest::SetUp();
    render.AnswerUnknownNames(false);
    Start();
    // One action stands for the whole set: if it is found, nothing is registered a second time.
    if (!GUI::ActionsManager::Instance().FindRegisteredAction("_GuiDynamicControlTransition"))
        GUI::Dynamic::RegisterDynamicControlActions();
}

void DynamicGroupsTest::TearDown() {
    Manager().Release();
    auto empty = xIo::xSdl::eReader::FromText("", "<none>");
    Manager().Load(empty);
    InterfaceTest::TearDown();
}

void DynamicGroupsTest::Load(const std::string& text, const std::string& name) {
    StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
    Manager().LoadXGML(stream, name, nullptr);
}

GUI::BaseComponent* DynamicGroupsTest::Parent() { return GUI::Application::Instance().FindComponent(kWindow, kWindow); }

GUI::Dynamic::ControlGroup& DynamicGroupsTest::ShowActive(const std::string& id, int x, int y) {
    GUI::Dynamic::ControlGroup* group = Manager().FindGroup(id);
    // An unknown id ends the test with the id in the message, before the pointer is used.
    if (!group) throw std::runtime_error("no group " + id);
    group->Show(kWindow, kWindow, x, y, true);
    group->Activate(true);
    return *group;
}

int DynamicGroupsTest::Int(const GUI::BaseComponent& control, const char* name) {
    return control.GetPropertyValue<int>(name);
}

std::string DynamicGroupsTest::Text(const GUI::BaseComponent& control, const char* name) {
    return control.GetPropertyValue<std::string>(name);
}

bool DynamicGroupsTest::Bool(const GUI::BaseComponent& control, const char* name) {
    return control.GetPropertyValue<bool>(name);
}

}  // namespace DynamicTest
