/*
 * Carries values between the window's controls and the options objects, in both directions. The
 * Fill methods write the options into the controls of one tab, and the Read methods copy them back
 * on each engine update while the window is on top. ShowTab fills a tab before making it current,
 * so a read finds controls that already hold the options' values. Code that changes options behind
 * the controls has to fill the tab again, or the next update writes the old control values back.
 * Events are handled between OpenOptions and CloseOptions, and the action classes turn clicks into
 * calls on the window.
 */
#include "Game/gui/interface/windows/OptionsWindow.h"

#include <cmath>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "Game/Utility/StringEventData.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/OptionValues.h"
#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/GameWorkspace.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

constexpr uint32_t KEY_ESCAPE = 1;
constexpr uint32_t KEY_RETURN = 28;
constexpr const char* kResolutionList = "LIST_Resolution";
constexpr const char* kAntialiasing = "COUNTER_Antialiasing";

// Indexed by the Tab values 0 to 4: ShowTab checks button i when i equals the tab, so the order
// here must follow the enum.
const char* const kTabButtons[] = {"but_opt_video", "but_opt_sounds", "but_opt_game", "but_hot_keys", "but_video_add"};

// The six volume sliders with their volumes, in the order they are read back.
struct VolumeSlider {
    const char* control;
    const char* key;
};
// FillSound and ReadSound share this table and a factor of ten: a volume of 0.5 stands at 5 on its
// slider and is read back as 5 * 0.1.
const VolumeSlider kVolumeSliders[] = {{"SLIDER_Ambient", "zq_audio/environment"}, {"SLIDER_voice", "zq_audio/voice"},
                                       {"SLIDER_Interface", "zq_audio/interface"},  {"SLIDER_SoundsFX", "zq_audio/sfx"},
                                       {"SLIDER_Music", "zq_audio/music"},          {"SLIDER_MasterSound", "zq_audio/master"}};

// The control read last, named in the report of a read that failed.
std::string& LastControlRead() {
    // Static, so the name outlives the exception and can still be read in the catch block of
    // HandleEvent.
    static std::string name;
    return name;
}

// Notes the name before asking for the value, so that a failure in the query or in the caller's
// type check can be traced to its control.
GUI::PropertyValue ControlValue(const std::string& control) {
    LastControlRead() = control;
    return GUI::Application::Instance().GetComponentPropertyValue(OptionsWindow::kWindowName, control, "value");
}

// May be null. The actions and the Fill methods test it themselves; the Read methods do not and
// rely on the test in HandleEvent.
ZQOptions* Options() { return ZQOptions::Instance(); }

OptionsWindow* Window() { return OptionsWindow::Instance(); }

// Builds the key event that the constructor wraps into a hot key; just the code and the kind are
// set.
GUI::InputEvent Key(uint32_t code) {
    GUI::InputEvent key;
    key.code = code;
    key.kind = GUI::InputEvent::KEYBOARD;
    return key;
}

void FitWorkspace() {
    if (GameWorkspace* workspace = guiMainPage::GetGameWorkspace()) workspace->ResizeToDesktop();
}

// "<n>x" -> n; 0 for any other text.
int MultiSampleLevel(const std::string& text) {
    // "4x" gives 4: the loop stops at the x and the rebuilt text matches. "04x" also counts to 4
    // but does not match "4x", so it gives 0.
    int level = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        level = level * 10 + (c - '0');
        // Leaving as soon as the number passes 16 also keeps a long run of digits from overflowing
        // the int.
        if (level > 16) return 0;
    }
    // Rebuilding the text rejects leading zeros, a missing x and anything after it in one
    // comparison.
    return text == std::to_string(level) + "x" ? level : 0;
}

// An action that runs one operation of the window with a fixed argument (a tab, a preset).
template <void (OptionsWindow::*OPERATION)(int), int ARGUMENT>
class WindowCall : public GUI::Action {
public:
    // The name comes from outside because one template serves several actions, each registered
    // under a name of its own.
    explicit WindowCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // With no window in existence the action does nothing.
        if (Window()) (Window()->*OPERATION)(ARGUMENT);
    }
};
template <int TAB>
using ShowTabAction = WindowCall<&OptionsWindow::ShowTab, TAB>;
template <int PRESET>
using PresetAction = WindowCall<&OptionsWindow::SetVideoPreset, PRESET>;

// The volume presets the layout may name; they change nothing.
class NothingAction : public GUI::Action {
public:
    explicit NothingAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {}
};

// Reverts the options first and closes afterwards. The two steps are tested separately, so the
// window closes even when there are no options.
class OptionsWindow_Cancel : public GUI::Action {
public:
    OptionsWindow_Cancel() : Action(true) { m_name = "OptionsWindow_Cancel"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (ZQOptions* options = Options()) options->ApplyChanges(true);
        if (Window()) Window()->CloseOptions();
    }
};

// Showing the current tab again puts the defaults into its controls. Without that the next update
// would read the old positions and store them over the defaults.
class OptionsWindow_SetDefaults : public GUI::Action {
public:
    OptionsWindow_SetDefaults() : Action(true) { m_name = "OptionsWindow_SetDefaults"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (ZQOptions* options = Options()) options->LoadDefaults();
        if (Window()) Window()->ShowTab(Window()->CurrentTab());
        FitWorkspace();
    }
};

// Confirms the pending changes and does not close the window itself; a screen mode that settles
// afterwards does so through HandleEvent.
class OptionsWindow_Accept : public GUI::Action {
public:
    OptionsWindow_Accept() : Action(true) { m_name = "OptionsWindow_Accept"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (ZQOptions* options = Options()) options->ConfirmChanges();
    }
};

// Stores the resolution at the moment a row is selected. ReadVideo leaves the resolution out, so
// this is where the list reaches the options.
class OptionsWindow_ResolutionSelectItem : public GUI::Action {
public:
    OptionsWindow_ResolutionSelectItem() : Action(true) { m_name = "OptionsWindow_ResolutionSelectItem"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component,
                       const GUI::InputEvent*) override {
        if (GUI::IsUndefinedSelection(GetParameters()) || !component || !Options()) return;
        // The tag holds the part of the row's text before the tab character, as FillVideo put it
        // there.
        Options()->Video().StoreOption("screen/resolution", component->GetPropertyValue<std::string>("tag"));
    }
};

}  // namespace

// Throws instead of returning a substitute, so a control without an int cannot slip a wrong number
// into the options. HandleEvent catches it and names the control.
int ControlValueAsInt(const std::string& control) {
    const GUI::PropertyValue value = ControlValue(control);
    if (value.GetType() != GUI::VT_INT) throw GUI::bad_get();
    return value.GetInt();
}

// Goes through the int value, so the result is a whole number; callers scale it, for example by
// 0.1 for gamma and the volumes.
float ControlValueAsFloat(const std::string& control) { return static_cast<float>(ControlValueAsInt(control)); }

// The new actions are handed to the manager and no pointer to them is kept here.
void OptionsWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new ShowTabAction<TAB_VIDEO>("OptionsWindow_Video"));
    actions.RegisterAction(new ShowTabAction<TAB_SOUND>("OptionsWindow_Sound"));
    actions.RegisterAction(new ShowTabAction<TAB_GAME>("OptionsWindow_Game"));
    actions.RegisterAction(new ShowTabAction<TAB_HOT_KEYS>("OptionsWindow_HotKeys"));
    actions.RegisterAction(new ShowTabAction<TAB_VIDEO_ADD>("OptionsWindow_VideoAdd"));
    actions.RegisterAction(new OptionsWindow_Cancel);
    actions.RegisterAction(new OptionsWindow_SetDefaults);
    actions.RegisterAction(new OptionsWindow_Accept);
    actions.RegisterAction(new OptionsWindow_ResolutionSelectItem);
    actions.RegisterAction(new PresetAction<VP_LOW>("OptionsWindow_LowVideoPreset"));
    actions.RegisterAction(new PresetAction<VP_MEDIUM>("OptionsWindow_MedVideoPreset"));
    actions.RegisterAction(new PresetAction<VP_HIGH>("OptionsWindow_HighVideoPreset"));
    // The volumes follow the sliders alone, so these four names get an action without effect.
    actions.RegisterAction(new NothingAction("OptionsWindow_EnvironmentVolumePreset"));
    actions.RegisterAction(new NothingAction("OptionsWindow_VoiceVolumePreset"));
    actions.RegisterAction(new NothingAction("OptionsWindow_InterfaceVolumePreset"));
    actions.RegisterAction(new NothingAction("OptionsWindow_SfxVolumePreset"));
}

// Escape is tied to "but_cancel" and Return to "but_accept". No event is subscribed here; that
// waits for OpenOptions.
OptionsWindow::OptionsWindow()
    : BaseWindow(kWindowName),
      GamePauser(kWindowName),
      m_cancelKey(GUI::HotKey(Key(KEY_ESCAPE)), this, "but_cancel"),
      m_acceptKey(GUI::HotKey(Key(KEY_RETURN)), this, "but_accept") {}

OptionsWindow::~OptionsWindow() = default;

// Switches the three events together, so that opening and closing cannot leave one of them behind.
void OptionsWindow::Subscribe(bool on) {
    SetHandler(EV_UPDATE, on);
    SetHandler(EV_QUIT, on);
    SetHandler(EV_SCREEN_MODE_SETTLED, on);
}

// Pauses and opens first, then prepares the controls, and subscribes to the events last, so that
// no update reads a tab that has not been filled yet.
void OptionsWindow::OpenOptions() {
    Pause();
    Open(2, 0);
    // The first opening hands a changed screen size to the interface.
    static bool first = true;
    // The flag is a function static: the step runs once per process, even if the window object is
    // created again.
    if (first) {
        first = false;
        UpdateGUI(0.0f);
    }
    // With the levels "2x" and "4x" the list becomes "#uiOptValueOff,2x,4x", so place 0 is off and
    // level i stands at place i + 1. FillVideoAdd counts on this order.
    std::string values = "#uiOptValueOff";
    if (ZQOptions* options = Options())
        for (const std::string& level : options->Video().MultiSampleLevels()) values += "," + level;
    GUI::AutoChangeProperty(this, kAntialiasing).SetString("counter_values", values);
    // The custom preset matches none of the three buttons, so all of them start unchecked.
    SetVideoPreset(VP_CUSTOM);
    ShowTab(TAB_VIDEO);
    Subscribe(true);
}

// Unsubscribes before closing, so no further update reads the controls. The event that leads the
// game states back goes out last, when the window is closed and Resume has been called.
bool OptionsWindow::CloseOptions() {
    Subscribe(false);
    Close();
    Resume();
    if (!Game::Multiplayer::Initialized()) eEvent(EV_BACK, new StringEventData()).Send();
    return true;
}

// Fills the tab, then switches the panels and buttons, and records the tab last. TAB_CLOSED or an
// unknown number returns early and leaves panels, buttons and current tab as they were.
void OptionsWindow::ShowTab(int tab) {
    switch (tab) {
        case TAB_VIDEO: FillVideo(); break;
        case TAB_SOUND: FillSound(); break;
        case TAB_GAME: FillGame(); break;
        // This tab shows text alone, which is why ReadTab has no case for it.
        case TAB_HOT_KEYS: GUI::AutoChangeProperty(this, "Hotkeys_SCROLLTEXT").SetString("caption", kHotKeysText); break;
        case TAB_VIDEO_ADD: FillVideoAdd(); break;
        default: return;
    }
    {
        // The inner block ends the batch object's life before the tab buttons are changed.
        GUI::AutoChangeProperty batch(this);
        batch.SetBool("panel_video_visible", tab == TAB_VIDEO)
            .SetBool("panel_videoex_visible", tab == TAB_VIDEO_ADD)
            .SetBool("panel_sounds_visible", tab == TAB_SOUND)
            .SetBool("panel_game_visible", tab == TAB_GAME)
            .SetBool("panel_hotkeys_visible", tab == TAB_HOT_KEYS);
    }
    for (int i = 0; i < 5; ++i) SetChildChecked(kTabButtons[i], i == tab);
    m_currentTab = tab;
}

// Sets the preset and then fills the video tab from the options; otherwise the next ReadVideo
// would put the old slider positions back. The advanced tab is not filled here, as ShowTab fills
// it when it is opened.
void OptionsWindow::SetVideoPreset(int preset) {
    SetChildChecked("but_detail_low", preset == VP_LOW);
    SetChildChecked("but_detail_medium", preset == VP_MEDIUM);
    SetChildChecked("but_detail_high", preset == VP_HIGH);
    if (ZQOptions* options = Options()) options->Video().SetOption("video_preset", static_cast<VideoPreset>(preset));
    FillVideo();
}

void OptionsWindow::SetSlider(const char* control, int value) { GUI::AutoChangeProperty(this, control).SetInt("value", value); }

// Leaves the controls untouched when there are no options. Conversions here must stay the inverse
// of those in ReadVideo, because the values go round on every update.
void OptionsWindow::FillVideo() {
    ZQOptions* options = Options();
    if (!options) return;
    VideoOptions& video = options->Video();
    const bool full = video.GetOption<bool>("screen/full_screen");
    const ControlsListWrap list(*this, kResolutionList, true);
    // Selection stays off while the rows are rewritten and sorted, and comes back before the
    // stored resolution is selected.
    list.DisableSelection();
    const std::vector<std::string>& texts = video.Resolutions();
    int row = 0;
    // Walks the resolutions from last to first. A text such as "1024x768", a tab and a remark gets
    // the tag "1024x768"; without a tab character the whole text becomes the tag.
    for (auto text = texts.rbegin(); text != texts.rend(); ++text, ++row)
        GUI::AutoChangeProperty(list, row).SetString("item_text", *text).SetString("tag", text->substr(0, text->find('\t')));
    list.EnableSelection();
    list.SortItems(true);
    list.SelectItemByNameFunc(video.GetOption<std::string>("screen/resolution"), true);

    // The box says windowed while the option says full screen, so the value is inverted here and
    // again in ReadVideo.
    SetChildChecked("ToggleWindowed_CHECKBOX", !full);
    // A gamma of 1.5 gives (1.5 - 1) * 10 = 5; ReadVideo turns 5 back into 5 * 0.1 + 1 = 1.5. The
    // cast drops fractions of a step.
    SetSlider("SLIDER_Gamma1", static_cast<int>((video.GetOption<float>("gamma") - 1.0f) * 10.0f));
    SetSlider("SLIDER_TexturesQuality", video.TextureQualityIndex());
    SetSlider("SLIDER_ShadowmapQuality", video.GetOption<xRender::eShadowQuality>("shadow_quality"));
    SetChildChecked("ToggleVsinc_CHECKBOX", video.GetOption<bool>("screen/vertical_sync"));
    // Vertical sync can be changed in full screen only; ReadVideo repeats this as the windowed box
    // changes.
    SetChildActive("ToggleVsinc_CHECKBOX", full);
}

void OptionsWindow::FillVideoAdd() {
    ZQOptions* options = Options();
    if (!options) return;
    VideoOptions& video = options->Video();
    SetChildChecked("GrassRender_CHECKBOX", video.GetOption<bool>("grass"));
    SetChildChecked("Refraction_CHECKBOX", video.GetOption<bool>("refraction"));
    // Glow is a float shown as a switch: any strength that is not practically zero counts as on.
    // ReadVideoAdd writes 0.5 for on and 0 for off.
    SetChildChecked("ToggleGlow_CHECKBOX", std::fabs(video.GetOption<float>("glow")) >= 0.000001f);
    SetSlider("SLIDER_TextureFiltering", video.GetOption<xRender::eTextureFiltering>("texture_filtering"));
    SetSlider("SLIDER_FX_quality", video.GetOption<xParticleSystem::eFxQuality>("fx_quality"));
    SetSlider("SLIDER_LightsQuality", video.GetOption<xRender::xLight::eQuality>("lights_quality"));
    // The slider runs against the option: 0 shows as 1 and 1 as 0. ReadVideoAdd uses the same
    // subtraction to get back.
    SetSlider("SLIDER_ModelQuality", 1 - video.GetOption<int>("model_quality"));
    // The counter lists "off" and then the supported levels; a level shows at its place there.
    const int type = video.GetOption<_D3DMULTISAMPLE_TYPE>("screen/antialiasing/mode");
    // With the levels "2x" and "4x" and the type 4, the match at i = 1 gives place 2. A type that
    // no level matches stays at 0, which is off.
    int index = 0;
    const std::vector<std::string>& levels = video.MultiSampleLevels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (MultiSampleLevel(levels[i]) == type) index = static_cast<int>(i) + 1;
    SetCounterValue(kAntialiasing, index);
}

void OptionsWindow::FillSound() {
    ZQOptions* options = Options();
    if (!options) return;
    for (const VolumeSlider& slider : kVolumeSliders)
        SetSlider(slider.control, static_cast<int>(options->Sound().GetOption<float>(slider.key) * 10.0f));
}

void OptionsWindow::FillGame() {
    ZQOptions* options = Options();
    if (!options) return;
    GameSpecificOptions& game = options->GameSpecific();
    SetCounterValue("COUNTER_HBarMode", game.GetOption<HealthBarsViewMode>("healthbar_mode"));
    // The boxes for the videos and for the pause state the opposite of their options, so both are
    // inverted here and in ReadGame.
    SetChildChecked("ToggleVideos_CHECKBOX", !game.GetOption<bool>("startup_video"));
    SetChildChecked("ToggleEmotions_CHECKBOX", game.GetOption<bool>("show_emotions"));
    SetChildChecked("ToggleHold_CHECKBOX", !game.GetOption<bool>("auto_pause"));
}

// Reads the current tab alone, since the controls of the others may hold values from before the
// last change. The hot key tab and TAB_CLOSED read nothing.
void OptionsWindow::ReadTab() {
    switch (m_currentTab) {
        case TAB_VIDEO: ReadVideo(); break;
        case TAB_SOUND: ReadSound(); break;
        case TAB_GAME: ReadGame(); break;
        case TAB_VIDEO_ADD: ReadVideoAdd(); break;
        default: break;
    }
}

// Needs existing options. A bad_get from a slider ends the method there: values stored before it
// stay, and those after it wait for the next update.
void OptionsWindow::ReadVideo() {
    VideoOptions& video = Options()->Video();
    const bool full = !IsChildChecked("ToggleWindowed_CHECKBOX");
    video.StoreOption("screen/full_screen", full);
    video.SetOption("gamma", ControlValueAsFloat("SLIDER_Gamma1") * 0.1f + 1.0f);
    video.SetTextureQuality(ControlValueAsInt("SLIDER_TexturesQuality"));
    // The slider position is cast straight to the enum, so the slider's range in the layout has to
    // match the enum's values.
    video.StoreOption("shadow_quality", static_cast<xRender::eShadowQuality>(ControlValueAsInt("SLIDER_ShadowmapQuality")));
    SetChildActive("ToggleVsinc_CHECKBOX", full);
    video.StoreOption("screen/vertical_sync", IsChildChecked("ToggleVsinc_CHECKBOX"));
}

void OptionsWindow::ReadVideoAdd() {
    VideoOptions& video = Options()->Video();
    video.StoreOption("grass", IsChildChecked("GrassRender_CHECKBOX"));
    video.StoreOption("refraction", IsChildChecked("Refraction_CHECKBOX"));
    video.SetOption("glow", IsChildChecked("ToggleGlow_CHECKBOX") ? 0.5f : 0.0f);
    video.StoreOption("texture_filtering", static_cast<xRender::eTextureFiltering>(ControlValueAsInt("SLIDER_TextureFiltering")));
    video.StoreOption("fx_quality", static_cast<xParticleSystem::eFxQuality>(ControlValueAsInt("SLIDER_FX_quality")));
    video.StoreOption("lights_quality", static_cast<xRender::xLight::eQuality>(ControlValueAsInt("SLIDER_LightsQuality")));
    video.StoreOption("model_quality", 1 - ControlValueAsInt("SLIDER_ModelQuality"));
    // The counter's value is read as text and bypasses ControlValue, so its name is noted by hand.
    LastControlRead() = kAntialiasing;
    const GUI::PropertyValue shown = GUI::Application::Instance().GetComponentPropertyValue(kWindowName, kAntialiasing, "value");
    // A value that is not a string becomes an empty text and ends as type 0, without an exception.
    const std::string text = shown.GetType() == GUI::VT_STRING ? shown.GetString() : std::string();
    // The text has to equal a supported level: "4x" gives 4, which is also Direct3D's number for
    // four samples. The caption for off matches none and leaves 0.
    int type = 0;
    for (const std::string& level : video.MultiSampleLevels())
        if (level == text) type = MultiSampleLevel(level);
    video.SetOption("screen/antialiasing/mode", static_cast<_D3DMULTISAMPLE_TYPE>(type));
}

void OptionsWindow::ReadSound() {
    SoundOptions& sound = Options()->Sound();
    // Slider position 5 becomes 0.5, and the clamp is applied before the volume is set.
    for (const VolumeSlider& slider : kVolumeSliders)
        sound.SetOption(slider.key, ZQOptions::ClampVolume(ControlValueAsFloat(slider.control) * 0.1f));
}

void OptionsWindow::ReadGame() {
    GameSpecificOptions& game = Options()->GameSpecific();
    game.SetOption("healthbar_mode", static_cast<HealthBarsViewMode>(GetCounterValue("COUNTER_HBarMode")));
    game.SetOption("startup_video", !IsChildChecked("ToggleVideos_CHECKBOX"));
    game.SetOption("show_emotions", IsChildChecked("ToggleEmotions_CHECKBOX"));
    game.SetOption("auto_pause", !IsChildChecked("ToggleHold_CHECKBOX"));
}

void OptionsWindow::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_QUIT:
            CloseOptions();
            // Makes ReadTab do nothing until ShowTab names a tab again.
            m_currentTab = TAB_CLOSED;
            break;
        case EV_SCREEN_MODE_SETTLED:
            CloseOptions();
            // The menu is closed only if it exists and is open.
            if (IngameMenuWindow* menu = IngameMenuWindow::Instance(); menu && menu->IsOpened()) menu->Close();
            FitWorkspace();
            break;
        case EV_UPDATE:
            // Another window on top stops the reading. The test for options here is what lets the
            // Read methods use them without one of their own.
            if (!IsTopWindow() || !Options()) break;
            // A control without an int value costs the rest of this one read; it is reported and
            // the next update tries again.
            try {
                ReadTab();
            } catch (const GUI::bad_get&) {
                xConsole::eWriter(xConsole::MODE_ERROR)
                    << "OPTIONS: control " << LastControlRead() << " has no int value" << xConsole::endl;
            }
            break;
        default: break;
    }
}

int OptionsWindow::OnInput(const GUI::InputEvent& event) {
    // With the editor shown the base class does not get the event at all.
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // Return is tried only when the cancel key did not process the event. A key event yields 2
    // even if neither shortcut matched.
    if (!m_cancelKey.Process(event)) m_acceptKey.Process(event);
    return 2;
}

}  // namespace Game::Ui
