/*
 * Holds the dynamic control groups in load order and answers searches by walking them in that
 * order, so the first match wins. Refresh requests are not carried out on the spot: they are
 * gathered, and the next Update turns them into a single pass over the active groups. Apart from
 * this stands the list of blocked controls, which is what Save writes and Load restores; it holds
 * names rather than controls, so an entry can stand for a control not yet made.
 */
#include "Game/gui/dynamic/ControlGroupManager.h"

#include <strings.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/Utility/InterfaceControlsRefresh.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "Game/gui/dynamic/AdvanceRequest.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace GUI::Dynamic {
namespace {

// Puts the same text on the console and into the exception. An empty reason leaves out the colon
// as well.
[[noreturn]] void LoadFailed(const std::string& name, const std::string& reason) {
    const std::string text = "can not load XGML file: \"" + name + "\"";
    xConsole::eWriter(xConsole::MODE_ERROR) << text << (reason.empty() ? "" : ": ") << reason << xConsole::endl;
    throw std::runtime_error(reason.empty() ? text : text + ": " + reason);
}

}  // namespace

ControlGroupManager& ControlGroupManager::Instance() {
    static ControlGroupManager manager;
    return manager;
}

ControlGroupManager::ControlGroupManager() {
    m_groups.reserve(24);
    m_blocked.reserve(16);
    // The commands of the world ask for the controls' refresh through this.
    Game::SetInterfaceControlsRefresh([](bool now, bool run) { Game::Ui::RefreshDynamicControls(now, run); });
}

ControlGroupManager::~ControlGroupManager() = default;

void ControlGroupManager::LoadXGML(const std::string& path, Localization::LocalizerText* localization) {
    Utility::ZORFileStreamIn stream(path.c_str());
    if (!stream.IsOpened()) LoadFailed(path, "");
    LoadXGML(stream, path, localization);
}

// Works in two passes: the first makes the groups and notes each transition, the second checks the
// targets once all groups are in place, so a transition may point to a group further down the
// file.
void ControlGroupManager::LoadXGML(StdLib::IStreamIn& stream, const std::string& name,
                                   Localization::LocalizerText* localization) {
    TXML::Document document;
    bool loaded = false;
    try {
        loaded = document.LoadFromStream(stream, TXML::Document::FormatAuto, name.c_str());
    } catch (const TXML::TXMLException& error) {
        LoadFailed(name, error.what());
    }
    if (!loaded) LoadFailed(name, "");

    // Marks where this file's groups begin, so that a failure can cut the list back to it and keep
    // the groups of earlier files.
    const std::size_t before = m_groups.size();
    std::vector<std::pair<const ControlItem*, std::string>> edges;
    const TXML::Node& root = document.GetRoot();
    try {
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const TXML::Node& element = root.GetNode(i);
            const std::string id = element.GetAttrString("id");
            // A first group with an empty id is still added; a second one then counts as a
            // duplicate and is skipped.
            if (id.empty())
                xConsole::eWriter() << "ControlGroupManager: control group id is empty - all incident edges will be lost!"
                                    << xConsole::endl;
            // Groups of earlier loads are searched too, and the one already held wins. The skipped
            // element is not read further, so its layout is not checked.
            if (FindGroup(id)) {
                xConsole::eWriter() << "ControlGroupManager: duplicate control group id (\"" << id
                                    << "\")! [group description will be skipped]" << xConsole::endl;
                continue;
            }
            auto group = std::make_unique<ControlGroup>(element, localization);
            for (const auto& item : group->Items())
                if (!item->GetTransition().empty()) edges.emplace_back(item.get(), item->GetTransition());
            m_groups.push_back(std::move(group));
        }
    } catch (const TXML::TXMLException& error) {
        m_groups.resize(before);
        throw std::runtime_error("XGML file \"" + name + "\": a control group without its layout (" + error.what() + ")");
    } catch (const std::runtime_error& error) {
        // Only the layout factory throws this type here; a fatal error under a test handler
        // passes through unchanged.
        if (std::string(error.what()) != "unknown controls layout type!") throw;
        m_groups.resize(before);
        throw std::runtime_error(std::string(error.what()) + " (XGML file \"" + name + "\")");
    }
    // A missing target is just reported: the transition keeps its text and is looked up by name
    // again when a group closes recursively, so a later load can still supply it.
    for (const auto& [item, target] : edges)
        if (!FindGroup(target))
            xConsole::eWriter() << "ControlGroup instance was not found for id: \"" << target
                                << "\" - can not generate edge!" << xConsole::endl;
}

ControlGroup& ControlGroupManager::AddGroup(std::unique_ptr<ControlGroup> group) {
    m_groups.push_back(std::move(group));
    return *m_groups.back();
}

ControlGroup* ControlGroupManager::FindGroup(const std::string& id) const {
    for (const auto& group : m_groups)
        if (group->GetId() == id) return group.get();
    return nullptr;
}

const std::string& ControlGroupManager::GetGroupOfControl(const BaseComponent* control) const {
    static const std::string none;
    for (const auto& group : m_groups)
        if (group->FindItemIndex(control) >= 0) return group->GetId();
    return none;
}

std::string ControlGroupManager::GetUserData(const BaseComponent* control) const {
    if (!control) return {};
    for (const auto& group : m_groups)
        for (const auto& item : group->Items())
            if (item->GetControl() == control)
                return item->GetCurrentAppearance() ? item->GetCurrentAppearance()->userdata : std::string();
    return {};
}

bool ControlGroupManager::IsMenuButton(const BaseComponent* control) const {
    if (!control) return false;
    for (const auto& group : m_groups)
        for (const auto& item : group->Items())
            if (item->GetControl() == control) return strcasecmp(item->GetClassName().c_str(), "BUTTON") == 0;
    return false;
}

// Empty for an unknown control, for a control of another class, and for a button whose current
// appearance has no userdata.
std::string ControlGroupManager::GetCommodityId(const BaseComponent* control) const {
    return IsMenuButton(control) ? GetUserData(control) : std::string();
}

// Searches each item's appearances, current or not and with or without a control, ignoring letter
// case. An empty text matches the first appearance without userdata. The pointer leads into the
// item's own list and is good only while that list is unchanged.
const Appearance* ControlGroupManager::FindAppearanceByUserData(const std::string& text) const {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items())
            for (const Appearance& appearance : item->Appearances())
                if (appearance.userdata.size() == text.size() && strcasecmp(appearance.userdata.c_str(), text.c_str()) == 0)
                    return &appearance;
    return nullptr;
}

// Answers the item's first appearance, whichever one is current. An item without appearances is
// passed over, so Block treats its control as not found.
const Appearance* ControlGroupManager::FindItemByControlName(const std::string& name) const {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items()) {
            const BaseComponent* control = item->GetControl();
            if (!control || item->Appearances().empty() || item->IsDummy()) continue;
            if (control->GetName() == name) return &item->Appearances().front();
        }
    return nullptr;
}

// The comparison is exact and textures read from a file are upper-cased, so "btn_ok" would miss a
// look loaded as "BTN_OK". Names are added to what the caller's list already holds, without
// repeats.
void ControlGroupManager::CollectControlsByTexture(const std::string& texture, std::vector<std::string>& names) const {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items()) {
            const BaseComponent* control = item->GetControl();
            if (!control || item->IsDummy()) continue;
            const auto& looks = item->Appearances();
            if (std::none_of(looks.begin(), looks.end(), [&](const Appearance& a) { return a.texture == texture; }))
                continue;
            if (std::find(names.begin(), names.end(), control->GetName()) == names.end())
                names.push_back(control->GetName());
        }
}

void ControlGroupManager::CollectControlNamesByClass(const std::string& className,
                                                     std::vector<std::string>& names) const {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items())
            if (item->GetControl() && strcasecmp(item->GetClassName().c_str(), className.c_str()) == 0)
                names.push_back(item->GetControl()->GetName());
}

void ControlGroupManager::ShowAllUncreated(const std::string& windowName, const std::string& parentName) {
    for (const auto& group : m_groups)
        if (!group->HasControls()) group->Show(windowName, parentName, 0, 0, true);
}

void ControlGroupManager::CloseAll() {
    for (const auto& group : m_groups) group->Close(true);
}

ControlGroup* ControlGroupManager::FirstActiveGroup() const {
    for (const auto& group : m_groups)
        if (group->IsActive()) return group.get();
    return nullptr;
}

bool ControlGroupManager::FirstActiveGroupHasControl(const BaseComponent* control) const {
    const ControlGroup* group = FirstActiveGroup();
    return group && group->FindItemIndex(control) >= 0;
}

// The flag alone cannot mark a request, since 0 is a valid one; hence the separate pending mark.
// Requests gather until the next Update: 0 and then 2 leave 2, which means a single pass with run
// true.
void ControlGroupManager::RequestUpdate(uint8_t flag) {
    m_pendingFlags |= flag;
    m_updatePending = true;
}

void ControlGroupManager::UpdateNow(bool run) {
    for (const auto& group : m_groups)
        if (group->IsActive())
            for (const auto& item : group->Items()) item->UpdateState(run);
}

// Items with automatic update run in each call while their group is active, before the pending
// request is looked at; a request they raise is thus served in the same call.
void ControlGroupManager::Update() {
    for (const auto& group : m_groups)
        if (group->IsActive())
            for (const auto& item : group->Items())
                if (item->StateActionAutoupdate()) item->UpdateState(true);
    if (!m_updatePending) return;
    const bool run = m_pendingFlags != 0;
    // Cleared before the pass, so that a request raised during it stays for the next Update
    // instead of being wiped.
    m_pendingFlags = 0;
    m_updatePending = false;
    UpdateNow(run);
}

// True means that an item holds the control, not that its appearance changed. At most one step is
// taken per call, and an empty nextId ends the chain. The request flag is read but left as it is.
bool ControlGroupManager::AdvanceAppearance(const BaseComponent* control) {
    for (const auto& group : m_groups)
        for (const auto& item : group->Items()) {
            if (!control || item->GetControl() != control) continue;
            const Appearance* current = item->GetCurrentAppearance();
            if (IsAdvanceRequested() && current && !current->nextId.empty()) item->SelectAppearance(current->nextId);
            return true;
        }
    return false;
}

bool ControlGroupManager::IsBlocked(const std::string& name) const {
    return std::find(m_blocked.begin(), m_blocked.end(), name) != m_blocked.end();
}

// The name is recorded even when no item holds such a control, so a block can come before the
// control is made; in that case no refresh is requested and the answer is false.
bool ControlGroupManager::Block(const std::string& windowName, const std::string& controlName) {
    BeginChangePropertiesForWindow(windowName);
    ChangeProperty(controlName, "active", false);
    EndChangeProperties();
    if (!IsBlocked(controlName)) m_blocked.push_back(controlName);
    const bool found = FindItemByControlName(controlName) != nullptr;
    if (found) RequestUpdate(0);
    return found;
}

// The control is switched on even if its name was not in the list; the refresh is requested only
// when an entry was removed.
void ControlGroupManager::Unblock(const std::string& windowName, const std::string& controlName) {
    BeginChangePropertiesForWindow(windowName);
    ChangeProperty(controlName, "active", true);
    EndChangeProperties();
    const auto it = std::find(m_blocked.begin(), m_blocked.end(), controlName);
    if (it == m_blocked.end()) return;
    m_blocked.erase(it);
    RequestUpdate(0);
}

void ControlGroupManager::UnblockAll(const std::string& windowName) {
    if (m_blocked.empty()) return;
    BeginChangePropertiesForWindow(windowName);
    while (!m_blocked.empty()) {
        ChangeProperty(m_blocked.front(), "active", true);
        m_blocked.erase(m_blocked.begin());
    }
    EndChangeProperties();
}

void ControlGroupManager::Save(xIo::xSdl::eWriter& writer) const {
    for (const std::string& name : m_blocked) writer["block"] << name << xIo::xSdl::endl;
}

void ControlGroupManager::Load(xIo::xSdl::eReader& reader) {
    // Read whole first: a malformed block throws before the list is touched.
    std::vector<std::string> names;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "block") return;
        it.consumed = 1;
        it.reader.ListItem();
        std::string name;
        it.reader >> name;
        if (!it.reader.End()) it.reader.Fail("a \"block\" holds one control name");
        names.push_back(std::move(name));
    });
    m_blocked.clear();
    m_blocked.reserve(32);
    // Going through Block switches the control off as well as listing it, and drops a name that
    // occurs twice. The stored blocks carry no window name, so the main game window is used for
    // each.
    for (const std::string& name : names) Block(Game::Ui::MainGameWindow::kWindowName, name);
}

}  // namespace GUI::Dynamic
