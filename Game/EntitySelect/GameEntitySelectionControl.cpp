/*
 * Turns mouse input and interface events into hover changes and selections in the scene. Interface
 * events set the pick mode, a press starts the engine's selection, and the release picks an item
 * if a selection is in progress, stores it in m_selection and sends the results before the mode
 * falls back to none. Frame events refresh the hover through the same pick. Both paths write the
 * hovered item in the magnet cursor's shared state.
 */
#include "Game/EntitySelect/GameEntitySelectionControl.h"

#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/SelectionEvents.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/State.h"
#include "engine/ui/Input.h"

namespace Game {

namespace {

// The constructor and destructor both walk this list, so an event added here is registered and
// released together; it also needs a case in HandleEvent.
constexpr int EVENTS[] = {GameEntitySelectionControl::EV_FRAME,        GameEntitySelectionControl::EV_SCENE_LOADED,
                          GameEntitySelectionControl::EV_CLEAR_SELECTION, GameEntitySelectionControl::EV_LEFT_CLICK,
                          GameEntitySelectionControl::EV_RIGHT_CLICK,   GameEntitySelectionControl::EV_LEFT_DOUBLE_CLICK,
                          GameEntitySelectionControl::EV_END_SELECTION};

// These numbers are also passed to MouseLocks::KindForInput, so they cannot be renumbered here
// alone.
constexpr int CLASS_LEFT = 0;
constexpr int CLASS_RIGHT = 1;
constexpr int CLASS_OTHER = 4;

void Send(int id, eEventData* data) { eEvent(id, data).Send(); }

// One slot for all controls. RefreshHover overwrites it at its start, so it carries nothing from
// one call to the next.
EntitySelect::SelectionItem& PreviousItem() {
    static EntitySelect::SelectionItem previous;
    return previous;
}

}  // namespace

GameEntitySelectionControl::GameEntitySelectionControl() {
    for (int id : EVENTS) SetHandler(id, true);
    // The follower captures nothing and looks up the current control on each call. It therefore
    // does not depend on this object's lifetime, and the destructor leaves it in place.
    Ui::SetSelectionControlFollower([](xEntity::eEntity* entity, int, int) {
        if (GameEntitySelectionControl* control = Current()) control->SetSelection(entity);
    });
}

GameEntitySelectionControl::~GameEntitySelectionControl() {
    for (int id : EVENTS) SetHandler(id, false);
}

GameEntitySelectionControl* GameEntitySelectionControl::Current() {
    // The cast gives null both when there is no scene control and when it is of another class.
    return dynamic_cast<GameEntitySelectionControl*>(xSceneControl::Current());
}

int GameEntitySelectionControl::ButtonClass(int code) {
    switch (code) {
        case 256:
        case 4105:
        case 4109: return CLASS_LEFT;
        case 512:
        case 4106:
        case 4110: return CLASS_RIGHT;
        default: return CLASS_OTHER;
    }
}

// While control is disabled the event stops here and the base class does not see it; with only
// m_enabled off, the base class still gets it.
void GameEntitySelectionControl::HandleEvent(const eEvent& event) {
    if (xSceneControl::DisableControl()) return;
    if (m_enabled) {
        switch (event.Id()) {
            case EV_SCENE_LOADED:
                if (xScene::eScene::the)
                    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
                        if (entity && EntityNationality::Find(entity)) entity->Manager(0);
                break;
            case EV_CLEAR_SELECTION: m_selection.Clear(); break;
            case EV_FRAME: UpdateHover(); break;
            // The click cases only note the mode and kind. Scene_Keyup does the picking and reads
            // m_pickMode, so the event must come before the release. The mode is reset there,
            // while m_clickKind keeps its value until the next click event.
            case EV_LEFT_CLICK:
                m_pickMode = 0;
                m_clickKind = CLICK_LEFT;
                break;
            case EV_RIGHT_CLICK:
                m_pickMode = 1;
                m_clickKind = CLICK_RIGHT;
                break;
            case EV_LEFT_DOUBLE_CLICK:
                m_pickMode = 2;
                m_clickKind = CLICK_LEFT_DOUBLE;
                break;
            case EV_END_SELECTION: EndSelection(); break;
            default: break;
        }
    }
    eSceneControl::HandleEvent(event);
}

bool GameEntitySelectionControl::Scene_Keydown(const xUi::xInput::eEvent& event) {
    const int buttonClass = ButtonClass(event.code);
    // The phase must be 0, so a second button pressed during a selection does not start it over.
    // The base class gets the press in every case.
    if (m_enabled && !xSceneControl::DisableControl() &&
        !Ui::MouseLocks::Instance().IsLocked(Ui::MouseLocks::KindForInput(buttonClass)) && buttonClass != CLASS_OTHER &&
        SelectionPhase() == 0)
        BeginSelection();
    return eSceneControl::Scene_Keydown(event);
}

bool GameEntitySelectionControl::Scene_Keyup(const xUi::xInput::eEvent& event) {
    if (!m_enabled || xSceneControl::DisableControl() || !xScene::state.GameMode()) {
        EndSelection();
        return eSceneControl::Scene_Keyup(event);
    }
    Ui::MouseLocks& locks = Ui::MouseLocks::Instance();
    locks.SetReleasePending();
    const int buttonClass = ButtonClass(event.code);
    // A release claimed by the locks ends the selection in progress without a pick, so m_selection
    // is neither cleared nor replaced here.
    if (locks.IsLockedOrWasLocked(Ui::MouseLocks::KindForInput(buttonClass))) {
        EndSelection();
        return eSceneControl::Scene_Keyup(event);
    }
    if (buttonClass != CLASS_OTHER) {
        // The old mark is saved before it is reset, since the drop test below compares it with the
        // new one. The list is cleared before the pick because PushSelection refuses a second
        // item.
        const bool hadHit = m_selection.LastClickHit();
        m_selection.LastClickHit(false);
        m_selection.Clear();
        const int phase = SelectionPhase();
        // Phase 1 picks in the box around the mouse, phase 2 in the dragged rectangle. In any
        // other phase nothing is picked and the selection just stays cleared.
        if (phase == 1 || phase == 2) {
            xGeometry::eBox3 box;
            if (phase == 1) {
                box = EntitySelect::MouseBox();
            } else {
                Send(EntitySelect::EV_SELECTION_DROPPED, new EntitySelect::PickModeEventData(m_pickMode));
                box = SelectionRegion();
                // The magnet stays off until OnSelect is done. A new way out of this block must
                // switch it on again, or later hover picks would run without it.
                EntitySelect::SetMagnetOn(false);
            }
            // The commit puts the result into the shared cursor state, where the next line reads
            // it; the return value is not needed.
            PickAtCursor(box, true);
            const EntitySelect::SelectionItem hovered = EntitySelect::Cursor().hovered;
            m_selection.LastClickHit(!hovered.Empty());
            m_selection.OnSelect(hovered, m_selection.LastClickHit());
            if (phase == 2) EntitySelect::SetMagnetOn(true);
        }
        // The phase and the region have been read by now, so the selection can end.
        EndSelection();
        bool didSomething = false;
        // If the last release hit a unit and this one hits bare ground, the drop is sent. Another
        // release on bare ground finds hadHit false and sends none.
        if (hadHit && !m_selection.LastClickHit()) {
            Send(EntitySelect::EV_SELECTION_DROPPED, new EntitySelect::PickModeEventData(m_pickMode));
            didSomething = true;
        }
        // A hit can still leave the list empty, for instance when the fog hides the entity. After
        // a phase 1 pick neither event is then sent, and the release is reported with didSomething
        // false.
        if (!m_selection.List().empty()) {
            Send(EntitySelect::EV_SELECTION_MADE, new EntitySelect::SelectionListEventData(m_selection.List(), m_pickMode));
            didSomething = true;
        }
        const Vec2 mouse = xUi::MousePosition();
        Send(EntitySelect::EV_RELEASE_HANDLED,
             new EntitySelect::ReleaseEventData(m_pickMode, didSomething, static_cast<int>(mouse.x), static_cast<int>(mouse.y)));
    }
    m_pickMode = PICK_MODE_NONE;
    return eSceneControl::Scene_Keyup(event);
}

EntitySelect::SelectionItem GameEntitySelectionControl::PickAtCursor(const xGeometry::eBox3& box, bool commit) {
    return EntitySelect::Pick(box, commit, &m_selection);
}

xEntity::eEntity* GameEntitySelectionControl::HoveredEntity() { return EntitySelect::Cursor().hovered.Entity(); }

void GameEntitySelectionControl::Enable(bool on) {
    if (on) {
        m_enabled = true;
        return;
    }
    if (!m_enabled) return;
    // The flag must be off before UpdateHover runs, because RefreshHover then takes the branch
    // that only leaves the hover and picks nothing.
    m_enabled = false;
    UpdateHover();
}

void GameEntitySelectionControl::EndSelectionInProgress() {
    if (SelectionPhase() != 0) EndSelection();
}

void GameEntitySelectionControl::UpdateHover() {
    // When one of these checks fails, the hovered item keeps its last value and no leave event is
    // sent.
    if (!xScene::eScene::the || !xScene::state.GameMode() || !Ui::IsMainGameWindowOnTop()) return;
    RefreshHover();
}

void GameEntitySelectionControl::RefreshHover() {
    EntitySelect::CursorState& cursor = EntitySelect::Cursor();
    EntitySelect::SelectionItem& previous = PreviousItem();
    // Copied before the pick, because a committed pick overwrites cursor.hovered.
    previous = cursor.hovered;
    if (!m_enabled) {
        if (!previous.Empty()) {
            Send(EntitySelect::EV_HOVER_LEFT, new EntitySelect::SelectionItemEventData(previous));
            // With the item reset, the next call finds previous empty and does not send the leave
            // again.
            cursor.hovered.Reset();
        }
        return;
    }
    PickAtCursor(EntitySelect::MouseBox(), true);
    const EntitySelect::SelectionItem& hovered = cursor.hovered;
    // Moving from A to B sends A left and B entered, moving from A to nothing sends only A left,
    // and staying on A sends nothing.
    if (!hovered.Empty()) {
        if (!hovered.SameAs(previous)) {
            // The leave goes before the enter. HiListener starts a fade to 0 on a leave and to 1
            // on an enter, so the other order would fade out the entity just entered.
            if (!previous.Empty()) Send(EntitySelect::EV_HOVER_LEFT, new EntitySelect::SelectionItemEventData(previous));
            Send(EntitySelect::EV_HOVER_ENTERED, new EntitySelect::SelectionItemEventData(hovered));
        }
    } else if (!previous.Empty()) {
        Send(EntitySelect::EV_HOVER_LEFT, new EntitySelect::SelectionItemEventData(previous));
    }
}

void GameEntitySelectionControl::SetSelection(xEntity::eEntity* entity) {
    if (!entity) {
        m_selection.Clear();
        return;
    }
    m_selection.SetSelection(EntitySelect::MakeItem(entity));
    // PushSelection fills only m_list, so the entity is added to the engine's list here, unless it
    // is already there. OnChanged follows once both lists are set.
    if (m_selection.Find(entity) < 0) m_selection.SelectEntity(entity, true, xSceneControl::eSelectionEntity::DEFAULT_MASK);
    m_selection.OnChanged();
}

// m_hovered is the target given to SetHovered, not the magnet cursor's hovered item. Without a new
// mark a second call changes nothing.
void GameEntitySelectionControl::RefreshIfDirty() {
    if (!m_pointerOverScene) return;
    m_pointerOverScene = false;
    m_hovered = nullptr;
}

}  // namespace Game

namespace Game::Ui {

GameEntitySelectionControl* ClearSelection() {
    GameEntitySelectionControl* control = GameEntitySelectionControl::Current();
    if (!control) return nullptr;
    // The list is emptied before the event is sent, so listeners already find it empty. The event
    // goes out even if nothing was selected.
    control->Entities().Clear();
    SendSelectionEvent(new SelectionEventData(0, 0, 0));
    return control;
}

}  // namespace Game::Ui
