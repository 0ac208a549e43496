/*
 * Runs one cut scene at a time, driven by entity events. An entering entity whose name is in the
 * cut-scene data base takes the single slot and starts the scene; its removal, or the aftermath
 * event, finishes it. The start saves the camera and any building placement, then hides and locks
 * the interface through script commands, and the finish gives all of this back. A skip key does
 * not end the scene: it moves the state from playing to rewinding, and the scene runs on to the
 * same finish.
 */
#include "Game/CSS/CSSManager.h"

#include "Game/Buildings/BuildingConstructor.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/CSSScript.h"
#include "Game/CSS/CutSceneInterface.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CameraTunables.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "GUI/SystemLevel/Input/HotKey.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"

namespace Game {

namespace {
constexpr int SUBSCRIBED[] = {xEntity::EVENT_ENTITY_ENTERED, xEntity::EVENT_ENTITY_REMOVED, CSSManager::EV_AFTERMATH};
constexpr const char* SAVED_CAMERA = "saved_camera";
}  // namespace

void CSSManager::Init() {
    for (int id : SUBSCRIBED) SetHandler(id, true);
    m_entity = nullptr;
    // FinishCSS applies the saved camera even when no scene has run, so it needs a value from the
    // start.
    m_savedCamera = CameraStructure::FromCamera();
}

void CSSManager::LoadFrom(xIo::xSdl::eReader& reader, int) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != SAVED_CAMERA) return;
        item.consumed = 1;
        CameraStructure camera;
        camera.Load(item.reader);
        // The member is replaced only after the whole block is read, so a Load that throws leaves
        // the old camera in force.
        m_savedCamera = camera;
    });
}

void CSSManager::StoreTo(xIo::xSdl::eWriter& writer, int) {
    writer.begb(SAVED_CAMERA) << xIo::xSdl::endl;
    m_savedCamera.Store(writer);
    writer.endbl();
}

void CSSManager::Destroy() {
    SetHandler(xEntity::EVENT_ENTITY_ENTERED, false);
    SetHandler(xEntity::EVENT_ENTITY_REMOVED, false);
}

void CSSManager::HandleEvent(const eEvent& event) {
    // Handled before the event data is read, because finishing needs no entity. The slot stays
    // taken until the entity itself is removed.
    if (event.Id() == EV_AFTERMATH) {
        FinishCSS();
        return;
    }
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    xEntity::eEntity* entity = data ? data->Entity() : nullptr;
    if (!entity) return;
    if (event.Id() == xEntity::EVENT_ENTITY_ENTERED) {
        const CSSDataBase* base = GetCSSDataBase();
        const string& name = xEntity::Name(entity);
        if (!base || !base->Contains(name)) return;
        if (!m_entity.Get()) {
            m_entity = entity;
            StartCSS();
        } else {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Cannot spawn cut scene script entity " << name
                                                    << " because previous cut scene entity already exist" << xConsole::endl;
            // The rejected entity was never put in m_entity, so its own removal does not match
            // below and the running scene goes on.
            xEntity::Delete(entity, 0);
        }
    } else if (event.Id() == xEntity::EVENT_ENTITY_REMOVED && entity == m_entity.Get()) {
        m_entity = nullptr;
        // After an aftermath event the state is already idle, and the later removal must not
        // finish the scene a second time.
        if (m_state == STATE_PLAYING || m_state == STATE_REWINDING) FinishCSS();
    }
}

void CSSManager::StartCSS() {
    // A second start would save the cut scene's own camera over the player's.
    if (m_state == STATE_PLAYING || m_state == STATE_REWINDING) return;
    // A building placement under way is kept (the pattern's building and price, the menu item that
    // started it) and resumed when the scene ends.
    m_savedPlacementId = xEntity::xRaw::eId();
    m_savedPlacementCost = TreasureKeeper();
    m_savedMenuItem.clear();
    if (const BuildingConstructor* constructor = BuildingConstructor::Get(); constructor && constructor->GetPattern()) {
        m_savedPlacementId = constructor->GetPatternId();
        m_savedPlacementCost = constructor->GetCost();
    }
    if (const CSS::CutSceneInterface* ui = CSS::CutSceneInterface::Find()) m_savedMenuItem = ui->PlacementMenuItem();
    // A scene that stood in a saved game starts again while the save is restored, before the
    // game's camera is back: the camera it took then came with the save.
    if (!xScene::RestoringSavedGame()) m_savedCamera = CameraStructure::FromCamera();
    m_interfaceBlocked = true;
    CSS::RunScript("{zqGUIVisible 0}{zqGuiShutter 1}{zqLockGuiInput 1}");
    CSS::RunScript("{zqSetGameSpeed 1}{zqClipCam 0}{zqGlobalHealthLock 1}{zqFadeOut " + CSS::FadeTimeText() + " }");
    m_state = STATE_PLAYING;
    Camera::EnableKeyboardScrolling(false);
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(nullptr, false)).Send();
    // Sent last, so handlers find the state at playing and the interface already locked.
    eEvent(EV_STARTED, new xEntity::eEntityEventData(m_entity.Get())).Send();
}

void CSSManager::FinishCSS() {
    xConsole::eWriter(xConsole::MODE_NORMAL) << "void CSSManager::FinishCSS()" << xConsole::endl;
    // Shutter, interface and input lock are released even when idle; the steps inside the
    // condition below only undo what a started scene has set.
    CSS::RunScript("{zqGuiShutter 0}{zqGUIVisible 1}{zqLockGuiInput 0}");
    Camera::EnableKeyboardScrolling(true);
    if (m_state != STATE_IDLE) {
        xConsole::eWriter(xConsole::MODE_NORMAL) << "Finish css script execution" << xConsole::endl;
        const std::string t = CSS::FadeTimeText();
        // Speed 1 ends a rewind's skip speed, and the new fade takes over from its very long one.
        // The finish event stands behind a delay equal to the fade, so with a fade time of 2 it
        // comes about 2 seconds later, when the picture is clear.
        CSS::RunScript("{zqGlobalHealthLock 0}{zqClipCam 1}{zqSetGameSpeed 1}{zqFadeOut " + t + " }{delay " + t +
                       "}{zqSendCSSFinishEvent}");
    }
    m_state = STATE_IDLE;
    m_interfaceBlocked = false;
    m_savedCamera.ApplyToCamera();
    // The id is valid only if a placement was under way at the start. It is cleared afterwards, so
    // a later finish does not resume the same placement again.
    if (m_savedPlacementId.Valid())
        if (CSS::CutSceneInterface* ui = CSS::CutSceneInterface::Find()) ui->ResumePlacement(m_savedMenuItem, m_savedPlacementId, m_savedPlacementCost);
    m_savedPlacementId = xEntity::xRaw::eId();
}

void CSSManager::Rewind() {
    if (m_state != STATE_PLAYING) return;
    CSS::RunScript("{zqRewind}");
    // zqRewindImpl does nothing unless it finds this state, so it must be set before the script's
    // delay has run out.
    m_state = STATE_REWINDING;
}

int CSSManager::OnKey(int code, uint32_t flags, uint32_t modifiers) {
    // Keys pass with 0 while rewinding as well, so a second press cannot start another rewind.
    if (m_state != STATE_PLAYING) return 0;
    // Escape, Enter and Space released, compared as the interface compares hot keys: a release
    // that also repeats (0x4) or carries a modifier is none of them; the window's own repeat
    // mark 0x10 does not count.
    static const GUI::HotKey skipKeys[] = {
        GUI::HotKey(GUI::InputEvent{1, GUI::InputEvent::RELEASE, 0, 0, 0, GUI::InputEvent::KEYBOARD}),
        GUI::HotKey(GUI::InputEvent{28, GUI::InputEvent::RELEASE, 0, 0, 0, GUI::InputEvent::KEYBOARD}),
        GUI::HotKey(GUI::InputEvent{57, GUI::InputEvent::RELEASE, 0, 0, 0, GUI::InputEvent::KEYBOARD})};
    const GUI::InputEvent key{static_cast<uint32_t>(code), flags, modifiers, 0, 0, GUI::InputEvent::KEYBOARD};
    for (const GUI::HotKey& skip : skipKeys)
        if (skip.MatchesWithModifiers(key)) {
            Rewind();
            break;
        }
    // While a scene plays, every key gets this same answer, whether it skipped the scene or not.
    return 2;
}

const xScene::eExtender::eIR_Info& CSSManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<CSSManager>();
}

CSSManager* GetCutSceneManager() { return Utility::FindSceneExtender<CSSManager>(); }

}  // namespace Game
