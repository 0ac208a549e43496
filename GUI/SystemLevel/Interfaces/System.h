#pragma once
// The way into the platform-interface registry from outside the library. The game's start-up
// registers its back end and selects it:
//   GUI::System::RegisterRender("ZQ_Render", &render);
//   GUI::System::SelectRender("ZQ_Render");
// Registering answers false for null and never changes the current interface; selecting an
// unknown name makes the default current; the getters never answer null.
#include <functional>
#include <string>

namespace GUI {

class BaseComponent;

class RenderInterface;
class ScriptDispatcherInterface;
class SoundManagerInterface;
class InputDriverInterface;
class LocalizerInterface;

class System {
public:
    static bool RegisterRender(const std::string& name, RenderInterface* render);
    static bool RegisterScriptDispatcher(const std::string& name, ScriptDispatcherInterface* dispatcher);
    static bool RegisterSoundManager(const std::string& name, SoundManagerInterface* soundManager);
    static bool RegisterInputDriver(const std::string& name, InputDriverInterface* inputDriver);
    static bool RegisterLocalizer(const std::string& name, LocalizerInterface* localizer);
    // A component class for skins to make by name (GUI::Application::RegisterComponentClass).
    static bool RegisterComponentClass(const std::string& name, std::function<BaseComponent*()> creator);

    static void SelectRender(const std::string& name);
    static void SelectScriptDispatcher(const std::string& name);
    static void SelectSoundManager(const std::string& name);
    static void SelectInputDriver(const std::string& name);
    static void SelectLocalizer(const std::string& name);

    static RenderInterface* GetRender();
    static ScriptDispatcherInterface* GetScriptDispatcher();
    static SoundManagerInterface* GetSoundManager();
    static InputDriverInterface* GetInputDriver();
    static LocalizerInterface* GetLocalizer();
};

}  // namespace GUI
