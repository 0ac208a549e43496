#pragma once
// The interface of the sample skin with the dynamic controls' actions, a render that knows only
// the textures a test adds, and group files loaded from text. Groups show in the root of the
// window "SAMPLE_COUNTER". The manager is emptied (groups and blocked names) after each test.
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "Game/gui/dynamic/ControlGroupManager.h"

namespace DynamicTest {

constexpr const char* kWindow = "SAMPLE_COUNTER";

class DynamicGroupsTest : public GuiTest::InterfaceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static GUI::Dynamic::ControlGroupManager& Manager() { return GUI::Dynamic::ControlGroupManager::Instance(); }
    // Loads the group file text under the name "groups.xml".
    static void Load(const std::string& text, const std::string& name = "groups.xml");
    // The root component the groups show in.
    static GUI::BaseComponent* Parent();
    // Shows the group at (x, y) in the parent and activates it.
    static GUI::Dynamic::ControlGroup& ShowActive(const std::string& id, int x = 0, int y = 0);
    static int Int(const GUI::BaseComponent& control, const char* name);
    static std::string Text(const GUI::BaseComponent& control, const char* name);
    static bool Bool(const GUI::BaseComponent& control, const char* name);
};

}  // namespace DynamicTest
