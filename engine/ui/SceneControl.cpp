/*
 * Makes scene controls by name on first request, keeps them in one owning table and tracks which
 * one is current. Get looks in the table, then among the registered infos, then falls back on the
 * engine's entity manager; Current(name) builds on it to switch controls. Mouse moves and
 * selection queries go to the current control. DestroyControls empties the table but keeps the
 * registrations, which ResetForTests drops as well.
 */
#include "engine/ui/SceneControl.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/platform/TextCut.h"
#include "engine/ui/EntityManager.h"

namespace xSceneControl {

namespace {

struct eControls {
    std::map<std::string, std::unique_ptr<eSceneControl>> made;
    // Points into the table without owning; null when no control is current.
    eSceneControl* current = nullptr;
    bool disabled = false;
};
// Kept for the process: controls outlive every test and scene until DestroyControls.
eControls& Controls() {
    // The table is not deleted at exit, so static destruction runs no control's destructor.
    static auto* controls = new eControls;
    return *controls;
}

eSceneControl* CreateEngineEntityManager() { return new eEntityManager; }

}  // namespace

eSceneControl::~eSceneControl() {
    // Keeps Current() from returning a destroyed control.
    if (Controls().current == this) Controls().current = nullptr;
}

void eSceneControl::HandleEvent(const eEvent&) {}

bool eSceneControl::Scene_Keydown(const xUi::xInput::eEvent&) { return false; }
bool eSceneControl::Scene_Keyup(const xUi::xInput::eEvent&) { return false; }

// Phase 0 is no selection, 1 begun, 2 dragged. Squared lengths are compared, and a move of exactly
// the threshold stays in phase 1: were the threshold 4, (0, 4) gives 16 and stays, (3, 3) gives 18
// and moves on. Coming back near the anchor does not undo phase 2.
void eSceneControl::OnMouseMove(const Vec2& position) {
    if (m_phase != 1) return;
    const Vec2 moved = position - m_anchor;
    if (moved.SqrLength() > DRAG_THRESHOLD * DRAG_THRESHOLD) m_phase = 2;
}

void eSceneControl::BeginSelection() {
    m_phase = 1;
    m_anchor = xUi::MousePosition();
}

void eSceneControl::EndSelection() { m_phase = 0; }

xGeometry::eBox3 eSceneControl::SelectionRegion() const {
    const Vec2 mouse = xUi::MousePosition();
    // The second corner is the mouse's position at the time of the call, so the region follows the
    // mouse. The depth is fixed at 0 to 1.
    return xGeometry::eBox3::FromCorners({m_anchor.x, m_anchor.y, 0.0f}, {mouse.x, mouse.y, 1.0f});
}

eIntrusiveChain<eSceneControlInfo>& SceneControlInfos() {
    static eIntrusiveChain<eSceneControlInfo> infos;
    return infos;
}

void RegisterSceneControl(eSceneControlInfo& info) { SceneControlInfos().Append(info); }

eSceneControl* Get(const std::string& name) {
    eControls& controls = Controls();
    if (const auto it = controls.made.find(name); it != controls.made.end()) return it->second.get();
    eSceneControl* (*create)() = nullptr;
    // The first match wins among infos of the same name. As these are searched before the
    // fallback, a registration under eEntityManager::NAME takes the engine's place.
    for (eSceneControlInfo& info : SceneControlInfos()) {
        if (info.name == name) {
            create = info.create;
            break;
        }
    }
    if (!create && name == eEntityManager::NAME) create = &CreateEngineEntityManager;
    eSceneControl* control = create ? create() : nullptr;
    if (!control) {
        xDebug::Warning(0, "engine/ui/SceneControl", __LINE__, format("scene control \"%1%\" is not registered", xPlatform::CutText(name, 64)));
        return nullptr;
    }
    // Set only after construction, so a control's constructor cannot read its name yet.
    control->m_name = name;
    controls.made[name].reset(control);
    return control;
}

eSceneControl* Current() { return Controls().current; }

eSceneControl* Current(const std::string& name) {
    eSceneControl* control = Get(name);
    if (!control) return nullptr;
    eControls& controls = Controls();
    if (controls.current == control) return control;
    if (eSceneControl* old = controls.current) {
        // Cleared before the old control is told, so Current() gives null during its Schedule and
        // Activate calls. The new control is recorded before its own calls and finds itself
        // current.
        controls.current = nullptr;
        old->Schedule(false);
        old->Activate(false);
    }
    controls.current = control;
    control->Schedule(true);
    control->Activate(true);
    return control;
}

bool DisableControl() { return Controls().disabled; }
void DisableControl(bool disabled) { Controls().disabled = disabled; }

eSelectionAbstract* GetSelection() {
    eSceneControl* control = Current();
    return control ? control->Selection() : nullptr;
}

void MouseMoved(const Vec2& position) {
    if (eSceneControl* control = Current()) control->OnMouseMove(position);
}

void DestroyControls() {
    eControls& controls = Controls();
    controls.current = nullptr;
    controls.disabled = false;
    // Destroyed outside the table, so that a control's destructor finds the table whole.
    auto made = std::move(controls.made);
    // A moved-from map has unspecified contents, so it is emptied explicitly before the
    // destructors run.
    controls.made.clear();
    made.clear();
}

void ResetForTests() {
    DestroyControls();
    SceneControlInfos().Reset();
}

}  // namespace xSceneControl
