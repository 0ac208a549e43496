/*
 * Runs a hint from request to removal as a small state machine. Mouse messages, or callers with an
 * entity or a zone, name a target; subscribers fill the shared m_content, and a countdown starts.
 * Update, driven by the interface tick, then waits, shows, resizes, holds and hides, and refreshes
 * a visible hint from its target. ShowNow measures the six sections and LayoutSections stacks them
 * for the current height. Targets are remembered in m_entity, m_sender or m_zoneShown, which
 * decide who may ask for the hint to go. Without a layout component the states still advance, but
 * nothing is drawn.
 */
#include "Game/gui/interface/windows/frames/HintPanel.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/SetFileBlocks.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/frames/InterfaceHintSubscribers.h"
#include "Game/gui/interface/windows/frames/SceneHintSubscribers.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Fog.h"

namespace Game::Ui {

namespace {

// The end of a production request doubles as a reason to rebuild the hint of the entity that sold
// it; see HandleEvent.
constexpr int EV_HINT_REQUEST = ProductionManager::EV_REQUEST_FINISHED;
constexpr int EV_UPDATE = HintPanel::EV_INTERFACE_TICK;
constexpr int kMaxDepth = 8;
constexpr const char* kHintSource = "gui/interface/windows/frames/hintPanel";

// The six sections, top to bottom.
constexpr const char* kHeader = "panel_hint_header";
constexpr const char* kPrimary = "panel_hint_primary";
constexpr const char* kDefenceList = "defence_LIST";
constexpr const char* kDefenceExList = "defenceEx_LIST";
constexpr const char* kSecondary = "panel_hint_secondary";
constexpr const char* kFooter = "panel_hint_footer";

// With no fog, fog switched off or no current kingdom, nothing counts as hidden.
bool EntityFogged(const xEntity::eEntity* entity) {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    return fog && fog->Enabled() && kingdom && FogOfWar::IsEntityHidden(entity, *kingdom);
}

bool PointFogged(const Vec3& point) {
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    return fog && fog->Enabled() && fog->IsPointFogged(point);
}

// Whether a scene target can have a hint: interactive when asked, not under the fog, selectable.
bool HintableType(const EntitySelect::SelectionType& type, bool requireInteractive) {
    if (requireInteractive && !type.Flag(EntitySelect::FLAG_SELECTABLE)) return false;
    return type.kind != EntitySelect::KIND_UNSELECTABLE && type.kind != EntitySelect::KIND_OTHER;
}

// The height of the text laid out in the window's label of that name at the width.
int MeasuredHeight(const std::string& window, const char* labelName, const std::string& text, int width) {
    auto* label = dynamic_cast<GUI::Label*>(GUI::Application::Instance().FindComponent(window, labelName));
    return GUI::Label::MeasureText(label, text, width);
}

// A property of another type makes the read throw GUI::bad_get, which HandleEvent and OnMessage
// catch.
int ComponentInt(const std::string& window, const char* component, const char* property) {
    return GUI::Application::Instance().GetComponentPropertyValue(window, component, property).GetInt();
}

// A key that is not listed changes nothing, and a setting the document does not name keeps its
// earlier value.
void ReadSetting(xIo::xSdl::eReader& reader, const std::string& key, HintSettings& s) {
    if (key == "speed_up") s.speedUp = reader.GetFloat();
    else if (key == "speed_down") s.speedDown = reader.GetFloat();
    else if (key == "min_height") s.minHeight = reader.GetInt();
    else if (key == "pretime_entity") s.pretimeEntity = reader.GetFloat();
    else if (key == "holdtime_entity") s.holdtimeEntity = reader.GetFloat();
    else if (key == "pretime_interface") s.pretimeInterface = reader.GetFloat();
    else if (key == "holdtime_interface") s.holdtimeInterface = reader.GetFloat();
    else if (key == "pretime_message") s.pretimeMessage = reader.GetFloat();
    else if (key == "holdtime_message") s.holdtimeMessage = reader.GetFloat();
    else if (key == "margin_bottom") s.marginBottom = reader.GetInt();
    else if (key == "active_resize_show") s.activeResizeShow = reader.GetBool();
    else if (key == "active_resize_hide") s.activeResizeHide = reader.GetBool();
    else if (key == "update_time") s.updateTime = reader.GetFloat();
}

void ReadBlock(xIo::xSdl::eReader& reader, HintSettings& settings) {
    while (!reader.End()) {
        // Entries without a block name are stepped over, so that the loop moves on to the next
        // one.
        if (reader.Peek() != 4 || reader.PeekBlockName().empty()) {
            reader.SkipBlock(true);
            continue;
        }
        const std::string key = reader.EnterBlock();
        ReadSetting(reader, key, settings);
        // Closes the block entered above, also when its key was unknown and its value was never
        // read.
        reader.endb();
    }
}

}  // namespace

void ReadHintSettings(xIo::xSdl::eReader& reader, HintSettings& settings) {
    // A ".set" file wraps its blocks in one unnamed block: unnamed blocks are looked into.
    Utility::VisitSetFileBlocks(reader, "hint_setting", kMaxDepth, [&](xIo::xSdl::eReader& block) { ReadBlock(block, settings); });
}

HintPanel::HintPanel(BasicWindow* owner) : m_window(owner) {
    // The message types the panel wants as an input spy. The spy itself is added by SetActive, not
    // here.
    types = {GUI::MT_MOUSEENTER, GUI::MT_MOUSEEXIT, GUI::MT_ITEM_MOUSEENTER, GUI::MT_ITEM_MOUSEEXIT, GUI::MT_ITEM_REMOVED};
    // Uses the default settings, as none are loaded yet; the Reset in a later SetActive picks up
    // the loaded minimum height.
    Reset();
    SetHandler(EV_HINT_REQUEST, true);
    SetHandler(EV_UPDATE, true);
}

HintPanel::~HintPanel() {
    // Undoes what the constructor and SetActive registered, so that no event or message reaches a
    // destroyed panel.
    SetHandler(EV_HINT_REQUEST, false);
    SetHandler(EV_UPDATE, false);
    if (m_spyAdded) GUI::Application::Instance().RemoveInputMessagesSpy(this);
}

// A null subscriber is ignored, which lets the setup functions pass on a failed allocation.
// Subscribers are asked in the order they were added.
void HintPanel::AddGUIHintSubscriber(IGUIHintSubscriber* subscriber) {
    if (subscriber) m_guiSubscribers.emplace_back(subscriber);
}

void HintPanel::AddEntityHintSubscriber(IEntityHintSubscriber* subscriber) {
    if (subscriber) m_entitySubscribers.emplace_back(subscriber);
}

void HintPanel::AddZoneHintSubscriber(IZoneHintSubscriber* subscriber) {
    if (subscriber) m_zoneSubscribers.emplace_back(subscriber);
}

// A missing file and a malformed one are both reported and give false; the panel can be used
// either way.
bool HintPanel::LoadSettings(const std::string& path) {
    xIo::xSdl::eReader reader(path);
    if (!reader.IsOpen()) {
        xDebug::Error(__FILE__, __LINE__, "hint settings \"" + path + "\" not found");
        return false;
    }
    try {
        ReadHintSettings(reader, m_settings);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error(__FILE__, __LINE__, std::string("hint settings refused: ") + error.what());
        return false;
    }
    return true;
}

void HintPanel::SetActive(bool on) {
    m_active = on;
    // Listed once; switching off leaves the spy's own enabled flag as it was.
    GUI::Application::Instance().AddInputMessagesSpy(this, on);
    // Set on switching off too, because the spy stays listed and the destructor has to remove it.
    m_spyAdded = true;
    Reset();
}

std::string HintPanel::WindowName() const { return m_window ? m_window->GetName() : std::string(); }

// False without an owner, for a window that is not visual or for a layout lacking the component.
// Code that touches the layout asks this first.
bool HintPanel::HasPanel() const {
    return m_window && m_window->IsVisualWindow() && GUI::Application::Instance().FindComponent(WindowName(), m_componentName);
}

void HintPanel::Reset() {
    // The state is cleared before the layout is looked for, so a panel without a component is
    // reset as well.
    m_visible = false;
    m_hideRequested = false;
    m_resizing = false;
    m_targetHeight = m_settings.minHeight;
    m_entity.Set(nullptr);
    m_sender = nullptr;
    m_zoneShown = false;
    if (!HasPanel()) return;
    const std::string window = WindowName();
    {
        GUI::AutoChangeProperty batch(window, m_componentName);
        batch.Set("hint_header_name", "").Set("hint_header_hotkey_text", "").Set("hint_primary_about_text", "");
        batch.Set("hint_secondary_text", "").Set("hint_footer_text", "");
        batch.SetBool("visible", false).SetInt("height", m_targetHeight).SetBool("effect_enabled", false);
    }
    for (const char* section : {kHeader, kPrimary, kSecondary, kFooter}) {
        GUI::AutoChangeProperty batch(window, section);
        batch.SetInt("height", 0).SetInt("top", 0);
    }
    for (const char* list : {kDefenceList, kDefenceExList}) {
        ControlsListWrap(window, list, true);
        GUI::AutoChangeProperty(window, list).SetInt("top", 0);
    }
}

// Replaces the five texts in place. The value texts of the two pair lists are not touched.
void HintPanel::LocalizeContent() {
    for (std::string* text : {&m_content.name, &m_content.hotkey, &m_content.about, &m_content.extra, &m_content.state})
        LocalizeKey(*text);
}

void HintPanel::ShowInterfaceHint(GUI::BaseComponent* sender) {
    if (!m_active) return;
    if (!sender) {
        StdLib::AssertSite::FailedNamed("sender != NULL", kHintSource, __LINE__, "Game::Ui::HintPanel::ShowInterfaceHint");
        return;
    }
    // A tag that parses gives the hint a base that subscribers add to. Otherwise the first
    // subscriber to accept the sender clears the previous hint's content before filling it.
    bool unclaimed = !ParseHintTag(GetTagProperty(*sender), m_content);
    for (const auto& subscriber : m_guiSubscribers) {
        if (!subscriber->Accepts(sender)) continue;
        if (unclaimed) ClearContent();
        unclaimed = false;
        // For an interface hint, true ends the search, so an earlier subscriber can keep later
        // ones out. Entity and zone hints read the result differently: there, false drops the
        // whole hint.
        if (subscriber->Fill(m_content)) break;
    }
    // With no tag and no taker, the target and timers of the present hint stay as they are.
    if (m_content.Empty() || unclaimed) return;
    m_pretime = m_settings.pretimeInterface;
    m_holdtime = m_settings.holdtimeInterface;
    LocalizeContent();
    m_showPending = true;
    m_hideRequested = false;
    m_sender = sender;
    m_sinceRefresh = 0.0f;
}

// The common start of entity and zone hints. The content must already be filled, since it is
// localized here, and a pending hide request is withdrawn.
void HintPanel::BeginPending(float pretime, float holdtime) {
    m_pretime = pretime;
    m_holdtime = holdtime;
    LocalizeContent();
    m_showPending = true;
    m_hideRequested = false;
    m_sinceRefresh = 0.0f;
}

void HintPanel::ShowEntityHint(xEntity::eEntity* entity, bool sceneTiming, bool requireInteractive) {
    if (!m_active || !entity) return;
    const EntitySelect::SelectionType type = EntitySelect::GetSelectionType(entity);
    if (requireInteractive && !type.Flag(EntitySelect::FLAG_SELECTABLE)) return;
    if (EntityFogged(entity) || !HintableType(type, false)) return;
    ClearContent();
    // Every subscriber that accepts the entity adds to the same content in turn, and one refusal
    // drops the hint. The entity is linked after that, so a refused hint does not take over as the
    // target.
    for (const auto& subscriber : m_entitySubscribers)
        if (subscriber->Accepts(entity) && !subscriber->Fill(m_content, entity)) return;
    if (m_content.Empty()) return;
    m_entity.Set(entity);
    // Scene timing is for a target pointed at in the scene; Refresh passes false and gets the
    // interface times.
    if (sceneTiming)
        BeginPending(m_settings.pretimeEntity, m_settings.holdtimeEntity);
    else
        BeginPending(m_settings.pretimeInterface, m_settings.holdtimeInterface);
}

void HintPanel::ShowZoneHint(const xHelper::eZone* zone, bool sceneTiming, bool requireInteractive) {
    if (!m_active || !zone) return;
    const EntitySelect::SelectionType type = EntitySelect::SelectionType::FromZone(zone);
    if (requireInteractive && !type.Flag(EntitySelect::FLAG_SELECTABLE)) return;
    if (PointFogged(EntitySelect::ZoneCenter(zone)) || !HintableType(type, false)) return;
    ClearContent();
    for (const auto& subscriber : m_zoneSubscribers)
        if (subscriber->Accepts(zone) && !subscriber->Fill(m_content, zone)) return;
    if (m_content.Empty()) return;
    // A zone is remembered just as a flag, with no pointer kept, so Refresh cannot fill its hint
    // again.
    m_zoneShown = true;
    if (sceneTiming)
        BeginPending(m_settings.pretimeEntity, m_settings.holdtimeEntity);
    else
        BeginPending(m_settings.pretimeInterface, m_settings.holdtimeInterface);
}

void HintPanel::HideRequest(bool sceneTarget) {
    // Each side can end its own hint alone: leaving a scene target does not hide a hint that came
    // from a control, nor the other way round.
    if ((sceneTarget && (m_entity.Get() || m_zoneShown)) || (!sceneTarget && m_sender)) {
        m_resizing = true;
        m_hideRequested = true;
    }
}

void HintPanel::OnEntityGone(xEntity::eEntity* entity) {
    xEntity::eEntity* linked = m_entity.Get();
    // An entity's hint goes when that very entity is gone. A null argument stands for the zone,
    // and counts while no entity is linked and a zone hint is shown.
    if ((linked && linked == entity) || (!linked && !entity && m_zoneShown)) {
        m_resizing = true;
        m_hideRequested = true;
    }
}

void HintPanel::Refresh() {
    // A hint on its way out is not revived when there is no current kingdom; filling it again
    // would withdraw the hide request.
    if (m_hideRequested && !EntitySelect::CurrentKingdom()) return;
    // The entity is tried before the control. Either call starts a new countdown, after which
    // ShowNow replaces the visible text. That countdown must be shorter than update_time, or each
    // refresh restarts it before it ends.
    if (xEntity::eEntity* entity = m_entity.Get())
        ShowEntityHint(entity, false, false);
    else if (m_sender)
        ShowInterfaceHint(m_sender);
    m_sinceRefresh = 0.0f;
}

// One of three stages runs per tick: resizing first, then the wait before showing, then the hold.
// A resize therefore delays both countdowns.
void HintPanel::Update(float dt) {
    if (m_resizing) {
        // A refill that left no content while its target is still known turns into a hide request.
        if (m_content.Empty() && (m_entity.Get() || m_sender)) m_hideRequested = true;
        const float diff = static_cast<float>(m_targetHeight) - m_currentHeight;
        // Both speeds are positive amounts per second. With a speed of 0 the step never exceeds
        // the difference, so the resize would not end and the countdowns would stand still. With
        // speed 100, dt 0.1, height 55 and target 80, the height goes 65, 75 and then, as a step
        // of 10 is more than the 5 left, exactly 80.
        const float step = (diff > 0.0f ? m_settings.speedUp : m_settings.speedDown) * dt;
        if (step > std::fabs(diff)) {
            m_currentHeight = static_cast<float>(m_targetHeight);
            m_resizing = false;
        } else if (diff > 0.0f) {
            m_currentHeight += step;
        } else if (diff < 0.0f) {
            m_currentHeight -= step;
        }
        LayoutSections();
    } else if (m_showPending) {
        m_pretime -= dt;
        if (m_pretime < 0.0f) ShowNow();
    } else if (m_visible) {
        // The hold runs from the moment of showing, not from the hide request. With a hold of 0.5
        // s, a request after 0.2 s waits for the remaining 0.3 s, and one after 2 s is met as soon
        // as the resize stage is over.
        m_holdtime -= dt;
        if (m_hideRequested && m_holdtime < 0.0f) HideNow();
    }
    // A hint that is about to go is not refreshed, since that would withdraw its hide request.
    if (m_visible && !m_hideRequested) {
        m_sinceRefresh += dt;
        if (m_sinceRefresh > m_settings.updateTime) Refresh();
    }
}

void HintPanel::FillStatList(const char* listName, const HintContent::Pairs& pairs) {
    const ControlsListWrap list(WindowName(), listName, true);
    for (size_t i = 0; i < pairs.size(); ++i) FillIconTextRow(list, static_cast<int>(i), pairs[i].first, pairs[i].second, "");
    // Cuts the list to the pairs just written, so no row of a longer earlier hint remains; an
    // empty list ends with 0 rows.
    list.SetItemsCount(static_cast<int>(pairs.size()));
    list.SortItems(false);
}

void HintPanel::MeasureSections() {
    const std::string window = WindowName();
    const int width = ComponentInt(window, kComponentName, "width");
    // Name and hotkey share the header, so the taller of the two sets its height.
    m_headerHeight = std::max(MeasuredHeight(window, "panel_hint_header_name", m_content.name, width),
                              MeasuredHeight(window, "panel_hint_header_hotkey_text", m_content.hotkey, width));
    m_primaryHeight = MeasuredHeight(window, "panel_hint_primary_about_text", m_content.about, width);
    // A list takes the height its component has, whatever its number of rows, and no room at all
    // without pairs.
    m_defenceHeight = m_content.defence.empty() ? 0 : ComponentInt(window, kDefenceList, "height");
    m_defenceExHeight = m_content.defenceEx.empty() ? 0 : ComponentInt(window, kDefenceExList, "height");
    m_secondaryHeight = MeasuredHeight(window, "panel_hint_secomdary_text", m_content.extra, width);
    m_footerHeight = MeasuredHeight(window, "panel_hint_footer_text", m_content.state, width);
}

void HintPanel::ShowNow() {
    if (HasPanel()) {
        // Everything that reads the layout comes first: a layout that cannot be read leaves the
        // hint as it was.
        MeasureSections();
        const int present = ComponentInt(WindowName(), kComponentName, "height");
        FillStatList(kDefenceList, m_content.defence);
        FillStatList(kDefenceExList, m_content.defenceEx);
        // With a margin of 10, a header of 20, a primary text of 40 and nothing else, the total is
        // 70; a minimum height of 100 raises the target to 100.
        const int total = m_settings.marginBottom + m_headerHeight + m_primaryHeight + m_defenceHeight + m_defenceExHeight +
                          m_secondaryHeight + m_footerHeight;
        m_targetHeight = std::max(total, m_settings.minHeight);
        // An animated hint starts from the height the component has now, and one without animation
        // starts at its target.
        m_currentHeight = m_settings.activeResizeShow ? static_cast<float>(present) : static_cast<float>(m_targetHeight);
    } else {
        // With no layout to measure, the sections take no room and the height is the larger of
        // margin and minimum, so Update can go through the same states.
        m_headerHeight = m_primaryHeight = m_defenceHeight = m_defenceExHeight = m_secondaryHeight = m_footerHeight = 0;
        m_targetHeight = std::max(m_settings.marginBottom, m_settings.minHeight);
        m_currentHeight = static_cast<float>(m_targetHeight);
    }
    m_visible = true;
    m_showPending = false;
    m_resizing = m_settings.activeResizeShow;
    // The sections are placed before the panel is made visible below, so it does not appear with
    // the previous hint's layout.
    LayoutSections();
    if (!HasPanel()) return;
    GUI::AutoChangeProperty batch(WindowName(), m_componentName);
    batch.SetString("hint_header_name", m_content.name).SetString("hint_header_hotkey_text", m_content.hotkey);
    batch.SetString("hint_primary_about_text", m_content.about).SetString("hint_secondary_text", m_content.extra);
    batch.SetString("hint_footer_text", m_content.state);
    batch.SetBool("visible", true).SetInt("height", static_cast<int>(m_currentHeight)).SetBool("effect_enabled", true);
}

void HintPanel::LayoutSections() {
    if (!HasPanel()) return;
    const std::string window = WindowName();
    const int height = static_cast<int>(m_currentHeight);
    GUI::AutoChangeProperty(window, m_componentName).SetInt("height", height);
    struct Section {
        const char* name;
        int height;
        bool list;
    };
    const Section sections[] = {{kHeader, m_headerHeight, false},       {kPrimary, m_primaryHeight, false},
                                {kDefenceList, m_defenceHeight, true},  {kDefenceExList, m_defenceExHeight, true},
                                {kSecondary, m_secondaryHeight, false}, {kFooter, m_footerHeight, false}};
    // Stacks the sections from the top and tracks the height left below each. At height 50 with a
    // header of 20 and a primary text of 40, the rest is 30 and then -10: the header keeps 20,
    // while the primary text gets height 0 instead of being cut off.
    int remaining = height;
    int top = 0;
    for (const Section& section : sections) {
        remaining -= section.height;
        // A list also needs some height left below it to be visible, so it stays hidden while the
        // growing panel has no room for it. Other sections are visible whenever they have content.
        const bool visible = section.list ? remaining > 0 && section.height > 0 : section.height > 0;
        GUI::AutoChangeProperty batch(window, section.name);
        batch.SetInt("height", remaining < 0 ? 0 : section.height).SetInt("top", top).SetBool("visible", visible);
        // Moves on by the full height even when the section was given 0, so each section stands at
        // its final place throughout the resize.
        top += section.height;
    }
}

void HintPanel::HideNow() {
    m_visible = false;
    m_hideRequested = false;
    // The component is made invisible at once, and the shrinking goes on unseen in Update. It
    // brings the stored height down, so that the next animated hint grows from there.
    if (m_settings.activeResizeHide) m_targetHeight = m_settings.minHeight;
    m_resizing = m_settings.activeResizeHide;
    if (HasPanel()) GUI::AutoChangeProperty(WindowName(), m_componentName).SetBool("visible", false);
    // Dropping all three targets keeps later refreshes, exit messages and removal notices from
    // acting on a hint that is gone.
    m_entity.Set(nullptr);
    m_zoneShown = false;
    m_sender = nullptr;
}

void HintPanel::HandleEvent(const eEvent& event) {
    // While the panel is off no time passes for it: its countdowns stay where they were.
    if (!m_active) return;
    try {
        if (event.Id() == EV_UPDATE) {
            // Each tick event counts as the same fixed time, not as a measured one.
            Update(kTickSeconds);
        } else if (event.Id() == EV_HINT_REQUEST) {
            const auto* data = event.DataAs<ProductionRequestEventData>();
            xEntity::eEntity* entity = m_entity.Get();
            // The hint is rebuilt just when the shown entity is the seller named in the event;
            // both ids are compared as 16-bit values.
            if (data && entity && entity->ActorId() == static_cast<unsigned short>(data->sellerId)) ShowEntityHint(entity, true, true);
        }
    } catch (const GUI::bad_get&) {
        ReportLayoutFault();
    }
}

int HintPanel::OnMessage(int type, GUI::BaseComponent* component) {
    // While another window is on top, controls neither start nor end a hint here. The result is 0
    // in every case.
    if (!m_window || !m_window->IsTopWindow()) return 0;
    try {
        OnInterfaceMessage(type, component);
    } catch (const GUI::bad_get&) {
        ReportLayoutFault();
    }
    return 0;
}

void HintPanel::ReportLayoutFault() {
    // A property of the layout of another type than the panel reads cannot be used: the hint stays
    // as it was, and the fault is told once.
    if (!m_layoutFaultReported)
        xDebug::Error(__FILE__, __LINE__, "hint panel of \"" + WindowName() + "\": a layout property is not of the type it needs");
    m_layoutFaultReported = true;
}

void HintPanel::OnInterfaceMessage(int type, GUI::BaseComponent* component) {
    switch (type) {
        case GUI::MT_MOUSEENTER:
        case GUI::MT_ITEM_MOUSEENTER: ShowInterfaceHint(component); break;
        case GUI::MT_MOUSEEXIT:
        case GUI::MT_ITEM_MOUSEEXIT:
        case GUI::MT_ITEM_REMOVED:
            // Just the control that owns the hint can end it. If the next control has already
            // taken over when the exit message of the previous one arrives, that message is
            // ignored.
            if (component && component == m_sender) {
                m_resizing = true;
                m_hideRequested = true;
                // A removed item goes away: a refresh must not read it again.
                if (type == GUI::MT_ITEM_REMOVED) m_sender = nullptr;
            }
            break;
        default: break;
    }
}

// No subscribers are added here, so with this setup alone hints come from control tags, and
// entities and zones give none.
void SetupLobbyHintPanel(HintPanel& panel) { panel.LoadSettings("/set/ui_hint_lobby_panel.set"); }

// The order of the interface subscribers is their priority, as the first that fills the content
// and returns true ends the search. The entity subscribers all add to one hint, in this order.
void SetupGameHintPanel(HintPanel& panel) {
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIMagicPanel);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIProductionPrerequisite);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIInventaryHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIPerkHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIStandartHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIActionHint);
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityName);
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityUnit(false));
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityBuilding);
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityFlag);
    panel.AddZoneHintSubscriber(new (std::nothrow) ZoneName);
    panel.LoadSettings("/set/ui_hint_panel.set");
}

// A smaller set than in the game: without a zone subscriber the content of a zone hint stays
// empty, so none is shown.
void SetupLordTransferHintPanel(HintPanel& panel) {
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIInventaryHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIPerkHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIStandartHint);
    panel.AddGUIHintSubscriber(new (std::nothrow) GUIActionHint);
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityName);
    panel.AddEntityHintSubscriber(new (std::nothrow) EntityUnit(true));
    panel.LoadSettings("/set/ui_hint_lord_transfer_panel.set");
}

// Meant for a panel that has no subscribers yet: the setup appends, so a second setup on the same
// panel would have entity subscribers fill the same hint twice.
void HintPanel::SetupForLordsTransfer() { SetupLordTransferHintPanel(*this); }

}  // namespace Game::Ui
