// The application's life cycle and its frame: start-up from the resource files, shut-down, the
// cursor driver, the per-frame update and drawing, and input.
#include <exception>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/PriorityKeyMap.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/DocumentCache.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/BaseManagers/NamedDocumentError.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/Interfaces/ICursor.h"
#include "GUI/SystemLevel/Interfaces/InputDriverInterface.h"
#include "GUI/SystemLevel/Interfaces/KeyboardInterface.h"
#include "GUI/SystemLevel/Interfaces/MouseInterface.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureUnitsManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "txml/Document.h"

namespace GUI {
namespace {

// The resource files that "Apply settings" names, loaded by the steps after it.
struct ResourceFiles {
    // Four of these paths start from the platform's rootPath, while colors starts from commonPath.
    std::string textures, fonts, colors, textureUnits, textureSets;
};

// One mutable set is shared by the whole process. ApplySettings fills it and Init reads it
// afterwards, so before ApplySettings runs the paths are empty strings.
ResourceFiles& Files() {
    static ResourceFiles files;
    return files;
}

// Without a current platform the caller gets a default-constructed one. It is static, so the
// returned reference stays valid after the call.
const Platform& CurrentPlatform() {
    static const Platform none;
    const Platform* platform = Platform::GetCurrentPlatform();
    return platform ? *platform : none;
}

}  // namespace

// Returns a reference, so the same call reads and writes the value. It is 0 until ApplySettings
// stores inputCursorBlinkTime from the settings file.
float& Application::InputCursorBlinkTime() {
    static float seconds = 0.0f;
    return seconds;
}

// The steps depend on each other: settings give the resource paths and the skin name, and the skin
// can be set only after the skin records and component classes exist. Each STARTUP_STEP follows
// the work it names, so a new step needs its own mark after it.
void Application::Init(bool loadAllWindows, bool textFiles, ICursor* cursor, IFileStreamProvider* provider) {
    STARTUP_TIMER(timer, "Application::Init");
    StdLib::LogStream() << LOG_PREFIX("GUI") << "Creating GUI application from " << ' ' << (textFiles ? "text" : "binary")
                        << ' ' << " files..." << std::endl;

    m_provider = provider;
    // SetSkin reads this flag to choose between the compiled skin and the separate text files, so
    // it must be set before the skin is.
    m_binaryResources = !textFiles;
    // Both flags are cleared here because Shutdown leaves them true.
    m_shuttingDown = false;
    m_shutDown = false;
    m_documentCache = std::make_unique<DocumentCache>(provider);
    STARTUP_STEP(timer, "Create TXML cache");

    {
        ICursor* cursor_driver = cursor;
        AssertEx(cursor_driver != NULL, "cursor_driver != NULL");
        if (cursor_driver) SetCursorDriver(cursor_driver);
    }
    STARTUP_STEP(timer, "Init cursor driver");

    // Paths are joined by plain concatenation, so rootPath must end with its own separator:
    // "data/" gives "data/settings.xml", but "data" would give "datasettings.xml".
    const Platform& platform = CurrentPlatform();
    const std::string settingsFile = platform.rootPath + "settings.xml";
    // A missing file and an unreadable one are checked apart so that each gets its own message. A
    // null provider is reported here as a missing file.
    if (!provider || !provider->Exists(settingsFile)) StdLib::FatalError("Cannot find file \"%s\"", settingsFile.c_str());
    TXML::Document settings;
    if (!provider->OpenTXML(settings, settingsFile, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot load file \"%s\"", settingsFile.c_str());
    STARTUP_STEP(timer, "Load settings");

    // Fills Files(), which the loads below take their paths from. The returned skin name is kept
    // until SetSkin near the end, when everything a skin needs is loaded.
    const std::string currentSkin = ApplySettings(settings.GetRoot(), settingsFile);
    STARTUP_STEP(timer, "Apply settings");

    PlainResourcesManager::Create(provider);
    STARTUP_STEP(timer, "load PlainResourcesManager");

    Dwcolors::ColorTable::Create(Files().colors, provider);
    STARTUP_STEP(timer, "load ColorTable");

    PriorityKeyMap::Load(*provider, platform.locPath);
    STARTUP_STEP(timer, "load PriorityKeyMap");

    const bool texturesLoaded = TextureResourceManager::Instance().LoadResourceXML(Files().textures, provider);
    AssertEx(texturesLoaded, "texturesLoaded");
    STARTUP_STEP(timer, "load textures xml");

    FontsManager::Instance().LoadFonts(Files().fonts, provider);
    STARTUP_STEP(timer, "load fonts");

    // The result is held and checked together with that of the texture sets, so both files are
    // tried before the assertion.
    const bool unitsLoaded = TextureUnitsManager::Instance().LoadUnitsFromXMLFile(Files().textureUnits, provider);
    STARTUP_STEP(timer, "load texture units xml");

    const bool setsLoaded = TexturesSetManager::Instance().LoadTexturesSetsFromXMLFile(Files().textureSets, provider);
    AssertEx(unitsLoaded && setsLoaded, "Неудалось загрузить описания текстур GUI из texture_units.xml и texture_sets.xml");
    STARTUP_STEP(timer, "load texture sets xml");

    // SetSkin looks the skin up among the records made here, and refuses a name that has none.
    LoadSkins();
    STARTUP_STEP(timer, "load skins");

    // Must come before SetSkin: windows are built by class name, and the default property values
    // are read class by class from m_classes.
    InitComponentClasses();
    STARTUP_STEP(timer, "init fabric");

    // Not deferred, so the skin is loaded before this returns. loadAllWindows matters only for
    // text resources, as the compiled skin brings its windows with it.
    SetSkin(currentSkin, false, loadAllWindows);
    STARTUP_STEP(timer, "Set skin");

    (void)ActionsManager::Instance();
    STARTUP_STEP(timer, "init actions manager");

    LogicWindowManager::InitializeAll();
    STARTUP_STEP(timer, "Logic Windows Initialize");
    STARTUP_END(timer);
}

// Returns the skin name instead of applying it, because the skin records are not loaded yet at
// this point.
std::string Application::ApplySettings(const TXML::Node& root, const std::string& settingsFile) {
    const Platform& platform = CurrentPlatform();
    std::string currentSkin;
    NamingDocumentErrors(settingsFile, [&] {
        currentSkin = root.GetString("current_skin");
        InputCursorBlinkTime() = root.GetExistingNode("Mouse").GetFloat("inputCursorBlinkTime");
    });
    // The values are matched to the fields by position: textures, fonts, colors, textureUnits,
    // textureSets. All are strings, so a swapped pair would still compile.
    Files() = ResourceFiles{platform.rootPath + "textures.xml", platform.rootPath + "fonts.xml",
                            platform.commonPath + "colors.xml", platform.rootPath + "texture_units.xml",
                            platform.rootPath + "texture_sets.xml"};
    // Uses m_provider, which Init must therefore store before it calls ApplySettings.
    TaggedText::TaggedTextSettings::LoadFile(*m_provider, platform.commonPath);
    return currentSkin;
}

// m_shuttingDown is true from the moment the logic windows are released, and m_shutDown only once
// everything below is done, so the two together tell "in progress" from "finished".
void Application::Shutdown() {
    // Logic windows go first, while the loaded windows, classes and resources are still there.
    if (LogicWindowManager::IsInitialize()) LogicWindowManager::ReleaseAll();
    m_shuttingDown = true;
    m_buildingMessage = false;
    ActionsManager::Instance().DumpLog();
    TemplatesManager::Instance().Clear();
    m_classes.clear();
    // The selection is dropped before the windows are cleared, the same order as in SetSkin and
    // UnloadWindows.
    DropSelection();
    m_loadedWindows.Clear();
    m_spies.clear();
    PlainResourcesManager::Destroy();
    Dwcolors::ColorTable::Destroy();
    m_shutDown = true;
}

// Brings the single application object back to a state from which a test can start again, without
// passing through Shutdown.
void Application::ResetForTests() {
    Application& application = Instance();
    if (LogicWindowManager::IsInitialize()) LogicWindowManager::ReleaseAll();
    LogicWindowManager::ResetForTests();
    application.m_stack.CloseAll();
    // SetSkin saves the window stack to restore it later; a saved one must not carry over into the
    // next test.
    application.m_stack.DropSavedStack();
    application.ResetMessageStack();
    application.DropSelection();
    application.m_loadedWindows.Clear();
    application.m_registry.clear();
    application.m_dataSettings.Clear();
    // SetSkin returns at once when the name equals the current skin, so without this a test asking
    // for the same skin as the one before would load nothing.
    application.m_currentSkin.clear();
    application.m_pendingSkin.clear();
    application.m_pendingLocalization.clear();
    application.m_defaultProperties.clear();
    application.m_defaultRuntimeProperties.clear();
    application.m_blockedInput = 0;
    // The cursor and the provider belong to the caller: the pointers are dropped and nothing is
    // deleted.
    application.m_cursor = nullptr;
    application.m_provider = nullptr;
    application.m_documentCache.reset();
    application.m_shuttingDown = false;
    application.m_shutDown = false;
    application.m_binaryResources = true;
    application.m_clipboardClass.clear();
    application.m_keepPastedProperties = false;
    application.m_editorDataRoot.clear();
    ChildNameCounter() = 0;
    TemplatesManager::Instance().Clear();
    ResetSystemMessageActions();
    ResetResourcesForTests();
}

// Texture sets, texture units, fonts and texture resources go in the reverse of the order in which
// Init loads them. The two Destroy calls are also made by Shutdown, so they may run twice in a
// row.
void Application::ResetResourcesForTests() {
    GUITexturesManager::ResetForTests();
    TexturesSetManager::ResetForTests();
    TextureUnitsManager::ResetForTests();
    FontsManager::ResetForTests();
    TextureResourceManager::ResetForTests();
    TaggedText::TaggedTextSettings::ResetForTests();
    PriorityKeyMap::ResetForTests();
    PlainResourcesManager::Destroy();
    Dwcolors::ColorTable::Destroy();
}

// Hands the visible state and the shape over from the old driver to the new one. With no old
// driver there is nothing to hand over, and the new one keeps its own state.
void Application::SetCursorDriver(ICursor* cursor_driver) {
    AssertEx(cursor_driver, "cursor_driver");
    // Setting the same driver again does nothing, which spares the cursor a hide and show.
    if (!cursor_driver || cursor_driver == m_cursor) return;
    bool shown = false;
    std::string shape;
    if (m_cursor) {
        // Read before Hide, which would otherwise change the answer.
        shown = m_cursor->IsShown();
        shape = m_cursor->GetCursorName();
        m_cursor->Hide();
    }
    m_cursor = cursor_driver;
    if (!shape.empty()) m_cursor->SetCursor(shape);
    if (shown) m_cursor->Show();
}

// Input, sound and render are updated before the windows. Pending localization and skin requests
// come last, so a skin change does not clear the windows while the stack is still updating them.
void Application::Update(float dt) {
    if (InputDriverInterface* input = System::GetInputDriver()) {
        if (input->keyboard) input->keyboard->Update(dt);
        if (input->mouse) input->mouse->Update(dt);
    }
    if (SoundManagerInterface* sound = System::GetSoundManager()) sound->Update(dt);
    if (RenderInterface* render = System::GetRender()) render->Update(dt);
    m_stack.UpdateWindows(dt);
    if (!m_pendingLocalization.empty()) {
        // The request is taken out before it is carried out, so one made during the localization
        // is kept for the next update. The explicit clear is needed because a moved-from string
        // has no guaranteed content.
        const std::string name = std::move(m_pendingLocalization);
        m_pendingLocalization.clear();
        LocalizeComponent(FindComponentInTopWindow(name));
    }
    if (!m_pendingSkin.empty()) SetSkin(m_pendingSkin, false, true);
}

// Returns true only if the frame began, the cursor (if any) was drawn and the frame ended. Without
// a renderer the result is false, though the windows and the cursor are still asked to draw.
bool Application::Draw(float dt) {
    RenderInterface* render = System::GetRender();
    bool result = render ? render->BeginFrame() : false;
    m_stack.DrawWindows(dt);
    // Draw stands on the left of && so that the cursor is drawn even when BeginFrame failed.
    if (m_cursor) result = m_cursor->Draw(dt) && result;
    // Kept in its own variable so that EndFrame runs whatever the result so far; folded into the
    // return, it could be skipped.
    const bool ended = render ? render->EndFrame() : false;
    return result && ended;
}

int Application::ProcessInputEvent(const InputEvent& event) {
    // Done before the blocking check, so the cursor keeps following the mouse while input is
    // blocked.
    if (m_cursor && (event.flags & InputEvent::MOVE)) m_cursor->SetPosition(Point{event.x, event.y});
    uint32_t kinds = event.kind;
    // A move adds 32 to the event's kind. For example, kind 1 with MOVE gives 33, which a blocked
    // mask of 1 or of 32 stops and a mask of 2 lets through.
    if (event.flags & InputEvent::MOVE) kinds += 32;
    // A blocked event returns 1 without reaching the windows.
    if (kinds & m_blockedInput) return 1;
    return m_stack.ProcessEvent(event);
}

void Application::RequestLocalization(const std::string& componentName, bool immediately) {
    if (immediately && !m_pendingLocalization.empty()) {
        m_pendingLocalization.clear();
        LocalizeComponent(FindComponentInTopWindow(componentName));
        return;
    }
    // There is a single slot, so a later request replaces one still waiting. Update carries it out
    // after the windows are updated.
    m_pendingLocalization = componentName;
}

}  // namespace GUI
