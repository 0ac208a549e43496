/*
 * Builds the interface layer in order of dependency and keeps what it creates in file-level
 * pointers, which GetGUICursor and GetLocalizerText hand out without giving up ownership.
 * ReleaseGUI shuts the library's application down first, then detaches the drivers and deletes the
 * objects, setting each pointer back to null so that InitGUI can run again. g_isGUIInitialized
 * changes at the very end of both, and the frame code and the workspace check it before using the
 * interface.
 */
#include "Game/gui/InitGUI.h"

#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Sound/InterfaceSoundManager.h"
#include "Game/Utility/STDLocFileSystem.h"
#include "Game/Utility/ZQ_FileStreamProvider.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/MinimapPanel.h"
#include "Game/gui/RegisterGUIActions.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/guiInterfacesImpl/GUICursor.h"
#include "Game/guiInterfacesImpl/GUILocalizer.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_InputDriver.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Keyboard.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "Localization/LocalizerText.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/core/Event.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "txml/Document.h"

namespace Game {

namespace {

bool g_isGUIInitialized = false;
GUICursor* g_guiCursor = nullptr;
GUI_ZOR_InputDriver* g_guiInput = nullptr;
STDLocFileSystem* g_STDLocFileSystem = nullptr;
Localization::LocalizerText* g_localizerText = nullptr;
GUILocalizer* g_guiLocalizer = nullptr;
Sound::InterfaceSoundManager* g_guiSoundManager = nullptr;
ZQ_FileStreamProvider g_streamProvider;
const char* const foldersName = "/Folders.xml";
const char* const kLocalizationDump = "/locdata.md";

// Once per interface application: one brought up anew (after a shut-down) has forgotten it.
void RegisterMinimapPanel() {
    if (GUI::Application::Instance().IsComponentClassRegistered(GUI::MinimapPanel::kClassName)) return;
    GUI::System::RegisterComponentClass(GUI::MinimapPanel::kClassName, [] { return new GUI::MinimapPanel(); });
}

}  // namespace

void InitGUI(int platform) {
    Assert(!g_isGUIInitialized);
    STARTUP_TIMER(timer, "InitGUI");

    {
        // The document lives only within this block, so Platform::Init has to be finished with the
        // root element when it returns.
        TXML::Document doc;
        if (!g_streamProvider.OpenTXML(doc, foldersName, TXML::Document::FormatAuto))
            StdLib::AssertSite::Failed("g_streamProvider.OpenTXML(doc, foldersName, TXML::LF_DEFAULT)", __FILE__,
                                       __LINE__, __PRETTY_FUNCTION__);
        GUI::Platform::Init(doc.GetRoot(), platform);
    }
    GUI::Platform::GetCurrentPlatform();

    // A driver that exists already stays: a second one would leave the first where the library
    // still points at it.
    Assert(!g_guiCursor);
    if (!g_guiCursor) g_guiCursor = new GUICursor;

    // Component classes and windows have to be registered before Application::Init, which creates
    // the windows.
    GUI::RegisterStandardComponentClasses();
    RegisterMinimapPanel();
    STARTUP_STEP(timer, "Register controls");

    STARTUP_STEP(timer, "RegisterActions");

    Ui::RegisterGUIWindow();
    STARTUP_STEP(timer, "RegisterGUIWindow");

    // The application receives the cursor and the stream provider by pointer. The provider is a
    // file-level object, and ReleaseGUI deletes the cursor only after Shutdown.
    GUI::Application::Instance().Init(true, true, g_guiCursor, &g_streamProvider);
    STARTUP_STEP(timer, "GUI::GetApplication().Init");
    // An interface editor writes only below the editor data root, the profile's "editor/" folder.
    GUI::Application::Instance().SetEditorDataRoot(xIo::xRepository::File(xIo::ProfileResource("editor", false)));

    Ui::RegisterGUIActions();
    STARTUP_STEP(timer, "RegisterGUIActions");

    // Each driver is registered under a name and then selected by that same name, so the two
    // strings must match. The renderer, keyboard and mouse are singletons; only the input driver
    // joining the last two is created, and later deleted, here.
    GUI::System::RegisterRender("ZQ_Render", &GUI_ZOR_Render::Instance());
    GUI::System::SelectRender("ZQ_Render");
    Assert(!g_guiInput);
    if (!g_guiInput) g_guiInput = new GUI_ZOR_InputDriver(&GUI_ZOR_Keyboard::Instance(), &GUI_ZOR_Mouse::Instance());
    GUI::System::RegisterInputDriver("ZQ_Input", g_guiInput);
    GUI::System::SelectInputDriver("ZQ_Input");
    STARTUP_STEP(timer, "Setup drivers");

    // The file system comes first because the localizer text is constructed on it, and
    // GUILocalizer is in turn constructed on the text. ReleaseGUI deletes the three in the
    // opposite order.
    if (!g_STDLocFileSystem) g_STDLocFileSystem = new STDLocFileSystem;
    Assert(g_STDLocFileSystem);
    if (!g_localizerText) g_localizerText = new Localization::LocalizerText(g_STDLocFileSystem);
    Assert(g_STDLocFileSystem);
    g_localizerText->SetStrict(true);
    g_localizerText->LoadMemoryDump(kLocalizationDump);
    Ui::SetGlobalLocalizer(g_localizerText);
    STARTUP_STEP(timer, "Load localization");

    Assert(!g_guiLocalizer);
    if (!g_guiLocalizer) g_guiLocalizer = new GUILocalizer(g_localizerText);
    GUI::System::RegisterLocalizer("ZQ_Localizer", g_guiLocalizer);
    GUI::System::SelectLocalizer("ZQ_Localizer");

    Assert(!g_guiSoundManager);
    if (!g_guiSoundManager) g_guiSoundManager = new Sound::InterfaceSoundManager;
    GUI::System::RegisterSoundManager("ZQ_SoundManager", g_guiSoundManager);
    GUI::System::SelectSoundManager("ZQ_SoundManager");
    STARTUP_STEP(timer, "Setup drivers - part 2");

    g_guiCursor->SetCursor("cursor_simple");
    g_guiCursor->Show();
    STARTUP_STEP(timer, "Show cursor");

    // Until this point UpdateGUI and RenderGUI return at once, so no frame works with a half-built
    // interface. An exception thrown earlier leaves the flag false.
    g_isGUIInitialized = true;
    STARTUP_END(timer);
}

void ReleaseGUI() {
    // Sent before anything is taken down, so that handlers run while the windows, drivers and
    // localization table still exist.
    eEvent(EV_GUI_RELEASE).Send();
    // The groups hold controls of the windows the library's shut-down frees.
    GUI::Dynamic::ControlGroupManager::Instance().Release();
    GUI::Application::Instance().Shutdown();

    // The library goes back to its own drivers, so nothing is left pointing at the deleted ones.
    GUI::System::SelectLocalizer("");
    GUI::System::SelectInputDriver("");
    GUI::System::SelectSoundManager("");
    // Deleting is valid even for a pointer that is still null, so none of these needs a check.
    delete g_guiCursor;
    g_guiCursor = nullptr;
    delete g_guiLocalizer;
    g_guiLocalizer = nullptr;
    delete g_guiInput;
    g_guiInput = nullptr;
    delete g_guiSoundManager;
    g_guiSoundManager = nullptr;

    // Cleared only while it still points at the table about to be deleted; a different localizer
    // set meanwhile stays in place.
    if (Ui::GlobalLocalizer() == g_localizerText) Ui::SetGlobalLocalizer(nullptr);
    delete g_localizerText;
    g_localizerText = nullptr;
    delete g_STDLocFileSystem;
    g_STDLocFileSystem = nullptr;

    // The render singleton and the texture storage are not deleted with the drivers above, so what
    // they hold has to be released explicitly.
    GUI_ZOR_Render::Instance().ReleaseResources();
    GUI_ZOR_TextureStorage::Clear();
    g_isGUIInitialized = false;
}

bool IsGUIInitialized() { return g_isGUIInitialized; }

// Null before InitGUI creates the cursor and after ReleaseGUI. During start-up it can already be
// set while IsGUIInitialized still answers false.
GUI::ICursor* GetGUICursor() { return g_guiCursor; }

Localization::LocalizerText* GetLocalizerText() { return g_localizerText; }

}  // namespace Game
