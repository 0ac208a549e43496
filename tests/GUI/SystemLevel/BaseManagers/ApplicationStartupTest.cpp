// Start-up of the interface from the sample resource tree, and what it reads: settings, skins,
// the windows registry, window files, templates and class defaults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "txml/TXMLException.h"

namespace {

using GUI::Application;
using testing::ElementsAre;
using testing::HasSubstr;

// Leaves the call of Start to the tests, unlike a fixture that starts at once, because most of
// them first replace or hide a resource file that the start-up reads.
class Startup : public GuiTest::InterfaceTest {
protected:
    // The steps of the start-up log, in the order they were written.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        // Takes the name out of a line such as ">> Load settings started in 0.0012 s". Lines
        // containing ">>>>" are skipped below.
        const std::regex step(R"(>> (.*) started in [0-9]+\.[0-9]{4} s)");
        for (const std::string& line : debug.lines) {
            // The match only points into the line, so the name is copied into the result while the
            // line still exists.
            std::smatch match;
            if (std::regex_search(line, match, step) && line.find(">>>>") == std::string::npos)
                steps.push_back(match[1]);
        }
        return steps;
    }
    // Gives an empty string when no box was shown, so a comparison fails with a readable message
    // instead of reading the back of an empty list.
    std::string LastBox() const { return boxes.All().empty() ? std::string() : boxes.All().back().text; }

    GuiTest::LogLines debug{0};
};

TEST_F(Startup, LoadsTheSampleInTheStartUpOrderWithThePansielSkinAndItsWindows) {
    Start();
    Application& app = Application::Instance();
    const std::vector<std::string> steps = Steps();
    // "SetSkin" logs its own steps inside "Set skin".
    const std::vector<std::string> init = {"Create TXML cache", "Init cursor driver", "Load settings", "Apply settings",
                                           "load PlainResourcesManager", "load ColorTable", "load PriorityKeyMap",
                                           "load textures xml", "load fonts", "load texture units xml",
                                           "load texture sets xml", "load skins", "init fabric", "Set skin",
                                           "init actions manager", "Logic Windows Initialize"};
    // Repeated steps are kept, so the comparison fails if a step is missing, out of order or run
    // twice.
    std::vector<std::string> outer;
    for (const std::string& step : steps)
        if (std::find(init.begin(), init.end(), step) != init.end()) outer.push_back(step);
    EXPECT_EQ(init, outer);
    // Checks only that these steps took place; their order and any further steps do not matter
    // here.
    EXPECT_THAT(steps, testing::IsSupersetOf({"Close windows", "Unload windows", "Load windows registry",
                                              "Load default runtime properties", "Load templates",
                                              "Load all windows", "Restore windows stack"}));
    EXPECT_TRUE(debug.Contains("Creating GUI application from  text  files..."));

    EXPECT_EQ("Pansiel", app.GetCurrentSkinName());
    EXPECT_EQ(2, app.GetDataSettings().GetSkinCount());
    EXPECT_EQ("/resource/interface/Pansiel/windows/", app.GetDataSettings().GetCurrentSkin().windowsFolder);
    // The registry for the editor lies in the source tree, /resource.src, while the running
    // interface reads from /resource.
    EXPECT_EQ("/resource.src/interface/Plain/windows.xml",
              app.GetDataSettings().FindSkin("Plain")->editorRegistryFile);
    EXPECT_FLOAT_EQ(0.5f, Application::InputCursorBlinkTime());
    EXPECT_TRUE(GUI::TemplatesManager::Instance().HasTemplate("SAMPLECAPTION"));
    EXPECT_TRUE(GUI::LogicWindowManager::IsInitialize());
    for (const char* window : {"HINT", "SYSTEM_MSG", "SAMPLE_COUNTER"}) EXPECT_NE(nullptr, app.FindWindow(window));

    // One line per component with its name and class, indented by two spaces for each level:
    // "label" and the two buttons belong to the counter "speed".
    EXPECT_EQ("SAMPLE_COUNTER PANEL\n"
              "  title LABEL\n"
              "  speed COUNTER\n"
              "    label LABEL\n"
              "    but_inc BUTTON\n"
              "    but_dec BUTTON\n",
              DumpWindow("SAMPLE_COUNTER"));
    EXPECT_EQ("1x", app.GetComponentPropertyValue("SAMPLE_COUNTER", "speed", "value").GetString());
    // Asking for a component that does not exist gives an empty value, not an error.
    EXPECT_EQ(GUI::VT_EMPTY, app.GetComponentPropertyValue("SAMPLE_COUNTER", "nothing", "value").GetType());

    // The class defaults of the skin: listed values with their types, the others empty.
    std::vector<std::string> label;
    for (const GUI::NamedPropertyValue& entry : app.FindDefaultProperties("Label"))
        if (entry.name == "font") label.push_back(entry.value.GetString());
    EXPECT_THAT(label, ElementsAre("TEST8"));
}

TEST_F(Startup, MissingOrBrokenSettingsEndTheStartUpNamingTheFile) {
    provider.Hide("/resource/interface/settings.xml");
    // The fatal error arrives as an exception in tests, so the text of the box can still be
    // checked afterwards.
    EXPECT_THROW(Start(), GuiTest::FatalErrorThrown);
    EXPECT_EQ("Cannot find file \"/resource/interface/settings.xml\"", LastBox());
}

TEST_F(Startup, ASettingsFileWithoutItsSkinOrMouseNamesTheFile) {
    struct Case {
        const char* settings;
        const char* missing;
    };
    // Each file can be parsed but lacks one required entry; the second field is the name that the
    // error has to mention.
    const Case cases[] = {
        {"<Settings><Mouse><f_inputCursorBlinkTime>1</f_inputCursorBlinkTime></Mouse></Settings>", "current_skin"},
        {"<Settings><s_current_skin>Pansiel</s_current_skin></Settings>", "Mouse"},
    };
    for (const Case& c : cases) {
        provider.Put("/resource/interface/settings.xml", c.settings);
        try {
            Start();
            // Reached only if Start did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.missing;
        } catch (const TXML::TXMLException& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"/resource/interface/settings.xml\""));
            EXPECT_THAT(error.what(), HasSubstr(c.missing));
        }
        // Discards the half-started application, so that the next case begins from a fresh one.
        Application::ResetForTests();
    }
}

TEST_F(Startup, ASkinFolderLeadingOutOfTheResourcesIsRefused) {
    // The folder climbs two levels up, which leads out of the resource tree. The start-up stops,
    // and the box names both the file and the folder as written there.
    provider.Put("/resource/interface/skins.xml",
                 "<Skins><Pansiel><s_folder>../../etc/</s_folder><s_windows_dir>w/</s_windows_dir>"
                 "<s_templates_dir>t/</s_templates_dir><s_windows_registry_filename>r.xml"
                 "</s_windows_registry_filename></Pansiel></Skins>");
    EXPECT_THROW(Start(), GuiTest::FatalErrorThrown);
    EXPECT_THAT(LastBox(), HasSubstr("\"/resource/interface/skins.xml\": \"../../etc/\" leads outside"));
}

TEST_F(Startup, ASkinsFileWithoutSkinsOrUnreadableIsFatal) {
    // A file that can be read but lists no skins gets a different message from one that cannot be
    // read at all, as in the second half.
    provider.Put("/resource/interface/skins.xml", "<Skins></Skins>");
    EXPECT_THROW(Start(), GuiTest::FatalErrorThrown);
    EXPECT_EQ("Cannot load skins from 'skins.xml'", LastBox());
    Application::ResetForTests();

    provider.Hide("/resource/interface/skins.xml");
    EXPECT_THROW(Start(), GuiTest::FatalErrorThrown);
    EXPECT_EQ("Cannot load skins descriptions from 'skins.xml'", LastBox());
}

TEST_F(Startup, WithoutDefaultPropertyValuesEveryClassHasNone) {
    provider.Hide("/resource/interface/Pansiel/DefaultPropertyValues.xml");
    // Unlike the settings and the skins file, the class defaults are optional: the start-up must
    // go through without them.
    Start();
    EXPECT_TRUE(Application::Instance().FindDefaultProperties("Label").empty());
    EXPECT_TRUE(Application::Instance().FindDefaultProperties("Counter").empty());
}

// The registry names windows; entries named like a class are no windows, files outside the
// skin are not read, and a window that is loaded is not read again.
TEST_F(Startup, TheRegistryLoadsItsWindowsOnly) {
    // One good entry among three bad ones: BUTTON is the name of a component class although its
    // file exists, OUTSIDE leaves the resource folder, and GONE names a file that is not there.
    provider.Put("/resource/interface/Pansiel/windows.xml",
                 "<Windows><s_BUTTON>system_msg.xml</s_BUTTON><s_SYSTEM_MSG>system_msg.xml</s_SYSTEM_MSG>"
                 "<s_OUTSIDE>../../../Folders.xml</s_OUTSIDE><s_GONE>gone.xml</s_GONE></Windows>");
    Start();
    Application& app = Application::Instance();
    // The bad entries are reported or skipped one by one and do not keep the good one from
    // loading.
    EXPECT_NE(nullptr, app.FindWindow("SYSTEM_MSG"));
    EXPECT_EQ(nullptr, app.FindWindow("BUTTON"));
    EXPECT_EQ(nullptr, app.FindWindow("OUTSIDE"));
    EXPECT_TRUE(errors.Contains("Window 'OUTSIDE' names the file '../../../Folders.xml' outside the resource folder"));
    // The missing file is tried in the windows folder of the skin and also directly in
    // /resource/interface; each failure leaves its own line.
    EXPECT_TRUE(errors.Contains("Failed load window from file /resource/interface/Pansiel/windows/gone.xml"));
    EXPECT_TRUE(errors.Contains("Cannot load window from file  /resource/interface/gone.xml"));

    // The start-up has already logged the loading of this window, so the old lines must go before
    // the next check.
    debug.lines.clear();
    // A window that is already loaded counts as success, although nothing is read.
    EXPECT_TRUE(app.LoadWindow("SYSTEM_MSG"));
    EXPECT_FALSE(debug.Contains("LoadWindow: SYSTEM_MSG"));
    EXPECT_FALSE(app.LoadWindow("NOT_THERE"));
    EXPECT_TRUE(errors.Contains("Window 'NOT_THERE' not found in registry"));
}

TEST_F(Startup, AddWindowTakesOnlyANewNameWithARoot) {
    Start();
    Application& app = Application::Instance();
    GUI::BaseComponent* panel = app.CreateComponent("Panel");
    EXPECT_FALSE(app.AddWindow("", panel));
    EXPECT_FALSE(app.AddWindow("RUNTIME", nullptr));
    // Window names are compared without regard to case, so this one collides with the loaded
    // SAMPLE_COUNTER.
    EXPECT_FALSE(app.AddWindow("sample_counter", panel));
    // The refused calls left the component with the caller, so the same one can still be added
    // here.
    ASSERT_TRUE(app.AddWindow("RUNTIME", panel));
    // The root takes the name of its window and the alias "root", and from then on it knows the
    // window it belongs to.
    EXPECT_EQ("RUNTIME", panel->GetName());
    EXPECT_EQ("root", panel->GetAlias());
    EXPECT_EQ(app.FindWindow("runtime"), panel->GetWindow());
}

}  // namespace
