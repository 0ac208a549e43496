/*
 * Checks how component classes are registered with the application and made by name. A creator
 * function is stored under the upper-cased class name, and CreateComponent finds and runs it
 * whatever the letter case of the request. Refused registrations return false, and an unknown
 * class gives null together with a report. The tests share the one Application instance, so they
 * use class names of their own to keep out of each other's way.
 */
#include "GUI/SystemLevel/BaseManagers/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::Application;

TEST(ApplicationClasses, NamesAreRegisteredOnceWithoutRegardToCase) {
    GuiTest::SetUpInterfaceLibrary();
    GuiTest::LogLines errors(1);
    Application& application = Application::Instance();
    int made = 0;
    EXPECT_TRUE(application.RegisterComponentClass("AppTestButton", [&made] {
        ++made;
        return new GuiTest::TestPanel();
    }));
    EXPECT_FALSE(application.RegisterComponentClass("apptestbutton", [] { return new GuiTest::PlainComponent(); }));
    EXPECT_TRUE(errors.Contains("Failed second registrate component! apptestbutton"));
    EXPECT_TRUE(application.IsComponentClassRegistered("APPTESTBUTTON"));

    std::unique_ptr<GUI::BaseComponent> component(application.CreateComponent("aPPtEsTbUtToN"));
    // The refused second creator would have made a PlainComponent; getting a TestPanel shows that
    // the first registration stayed.
    ASSERT_NE(nullptr, component);
    EXPECT_EQ("TestPanel", component->GetClassName());
    EXPECT_TRUE(component->IsFilled());
    // Registering does not run the creator; the only run comes from CreateComponent.
    EXPECT_EQ(1, made);
    const auto names = application.GetRegisteredClassNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "APPTESTBUTTON"));
}

TEST(ApplicationClasses, AnUnknownClassIsReportedAsAMissingTemplate) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    EXPECT_EQ(nullptr, Application::Instance().CreateComponent("NoSuchThing"));
    EXPECT_TRUE(errors.Contains("Template is not registered:  NOSUCHTHING"));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Template is not registered.\r\nSee log for details"));
    EXPECT_FALSE(Application::Instance().IsComponentClassRegistered("NoSuchThing"));
}

TEST(ApplicationClasses, ANullCreatorIsRefused) {
    GuiTest::Boxes boxes;
    // Refused at registration, so CreateComponent never finds an empty creator to call.
    EXPECT_FALSE(Application::Instance().RegisterComponentClass("AppTestNull", nullptr));
    EXPECT_FALSE(Application::Instance().IsComponentClassRegistered("AppTestNull"));
    EXPECT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
}

TEST(ApplicationClasses, DefaultValuesAreKeptPerUpperCasedClassName) {
    // Bound by reference, so the value added below goes into the application's own list. Asking
    // for a class without defaults gives an empty list that can be filled.
    auto& values = Application::Instance().FindDefaultProperties("appTestDefaults");
    EXPECT_TRUE(values.empty());
    values.push_back({"left", GUI::PropertyValue(1)});
    EXPECT_EQ(1u, Application::Instance().FindDefaultProperties("APPTESTDEFAULTS").size());
    // The runtime defaults are a separate list: the value added above must not appear there.
    EXPECT_TRUE(Application::Instance().FindDefaultRuntimeProperties("APPTESTDEFAULTS").empty());
}

}  // namespace
