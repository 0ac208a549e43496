#pragma once
// The cut-scene manager of a scene (scene extender "css_manager"). A cut scene is an entity whose
// type the cut-scene data base holds: when one arrives the game goes into cut-scene mode
// (interface hidden and locked, camera clipping off, normal speed, health locked, the screen
// clearing from black), a skip darkens the screen and lets the scene play out fast, and when the
// entity goes everything comes back and 7000464 follows after the fade time. A building placement
// under way when the scene starts is taken up again when it ends.
//
// The camera the end of a cut scene or the mission's result gives back is taken when the scene
// starts, and a saved game keeps it: {css_manager {saved_camera {pos 0.0 0.0 0.0} {fov ...} ...}}
// (the seven items of a camera block; a camera no camera could be is refused, see
// CameraStructure::Refusal). Without it a loaded game took the camera of whatever scene
// was shown before the load. A cut scene restored with the save keeps it rather than taking the
// camera of the load. Older saves lack it: their manager keeps the camera of its start.
//
//     if (Game::CSSManager* css = Game::GetCutSceneManager(); css && css->IsInterfaceBlocked()) ...
//     css->Rewind();   // a playing cut scene is skipped
#include <cstdint>
#include <string>

#include "Game/CameraControl/CameraStructure.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/entity/RawId.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class CSSManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "css_manager";
    static constexpr int EV_STARTED = 7000463;
    static constexpr int EV_FINISHED = 7000464;
    static constexpr int EV_AFTERMATH = 7000098;

    enum State { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_REWINDING = 2 };

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    // Held from StartCSS to FinishCSS: every game window swallows its input meanwhile.
    bool IsInterfaceBlocked() const { return m_interfaceBlocked; }
    void SetInterfaceBlocked(bool blocked) { m_interfaceBlocked = blocked; }
    xEntity::eEntity* CutSceneEntity() const { return m_entity.Get(); }

    void StartCSS();
    void FinishCSS();
    // A playing cut scene starts rewinding ("{zqRewind}"); in any other state nothing happens.
    void Rewind();
    // A key offered before the interface's hot keys: while a cut scene plays, a released Escape
    // (1), Enter (28) or Space (57) without a modifier rewinds it, and every key is taken (2);
    // otherwise 0.
    int OnKey(int code, uint32_t flags, uint32_t modifiers);
    int HandleKey(int code, uint32_t flags, uint32_t modifiers) { return OnKey(code, flags, modifiers); }

    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    const eIR_Info& E_StaticInfo() const override;

    // The camera that the next FinishCSS puts back.
    const CameraStructure& SavedCamera() const { return m_savedCamera; }

private:
    eSoftLink<xEntity::eEntity> m_entity;
    int m_state = STATE_IDLE;
    bool m_interfaceBlocked = false;
    CameraStructure m_savedCamera;
    xEntity::xRaw::eId m_savedPlacementId;
    TreasureKeeper m_savedPlacementCost;
    std::string m_savedMenuItem;
};

// The current scene's cut-scene manager, or null without a scene.
CSSManager* GetCutSceneManager();

}  // namespace Game
