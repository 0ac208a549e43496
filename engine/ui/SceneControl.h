#pragma once
// Scene controls: how the player's input acts on the scene (the game's entity selection, the
// level editor's tools). Classes are registered by name with a creator; the engine makes one
// control of a name the first time it is asked for (Get, Current(name)) and keeps it. One control
// is current: input no dialog took goes to it (xUi::ProcessInput) and it is scheduled once per
// frame. The engine's own control "entity_manager" (eEntityManager) is known without registration.
//
// Selection in progress: BeginSelection starts a selection at the mouse (phase 1, a click); once
// the mouse has moved more than DRAG_THRESHOLD pixels from there the phase is 2 (a dragged
// rectangle, SelectionRegion); EndSelection ends it (phase 0).
//
// DisableControl(true) is a switch the game sets while its interface or a cut scene owns the
// scene; the engine only keeps it, the controls read it.
#include <memory>
#include <string>

#include "engine/core/Eventable.h"
#include "engine/core/IntrusiveChain.h"
#include "engine/core/Schedulable.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec2.h"
#include "engine/ui/Input.h"

namespace xSceneControl {

class eSelectionAbstract;

class eSceneControl : public eEventable, public eSchedulable {
public:
    static constexpr float DRAG_THRESHOLD = 4.0f;

    eSceneControl() = default;
    eSceneControl(const eSceneControl&) = delete;
    eSceneControl& operator=(const eSceneControl&) = delete;
    ~eSceneControl() override;

    // The registered name it was made under ("" for one made otherwise).
    const std::string& Name() const { return m_name; }

    void HandleEvent(const eEvent& event) override;
    // A key or button press / release no dialog took; answer whether it was used.
    virtual bool Scene_Keydown(const xUi::xInput::eEvent& event);
    virtual bool Scene_Keyup(const xUi::xInput::eEvent& event);
    // Every frame with the mouse's screen position: moves a click past the threshold to a drag.
    virtual void OnMouseMove(const Vec2& position);
    // Every painted frame while current.
    virtual void Paint() {}
    // Once per frame while current (scheduled).
    void OnSchedule(float) override {}
    // Made current (true) or no longer current (false).
    virtual void Activate(bool) {}
    // The control's selection, or null.
    virtual eSelectionAbstract* Selection() { return nullptr; }

    virtual void BeginSelection();
    virtual void EndSelection();
    // 0 none, 1 a click begun, 2 a rectangle dragged.
    int SelectionPhase() const { return m_phase; }
    // The screen point the selection began at.
    const Vec2& SelectionAnchor() const { return m_anchor; }
    // The dragged rectangle in the perspective camera's projected space: x and y from the anchor
    // to the mouse (in order), depth 0..1.
    xGeometry::eBox3 SelectionRegion() const;

private:
    friend eSceneControl* Get(const std::string& name);
    std::string m_name;
    int m_phase = 0;
    Vec2 m_anchor;
};

// A registered scene-control class.
struct eSceneControlInfo {
    eSceneControlInfo(std::string n, eSceneControl* (*c)()) : name(std::move(n)), create(c) {}
    std::string name;
    eSceneControl* (*create)();
    eSceneControlInfo* m_next = nullptr;
    eSceneControlInfo* Next() const { return m_next; }
};

// Appends a class record (once); names are compared exactly.
void RegisterSceneControl(eSceneControlInfo& info);
eIntrusiveChain<eSceneControlInfo>& SceneControlInfos();

// The control of that name, made on first use; null (with a warning) for a name no class has.
eSceneControl* Get(const std::string& name);
// The current control, or null.
eSceneControl* Current();
// Makes the control of that name current (made on first use) and answers it; the one current
// before is told it is not any more. Null for an unknown name (the current one stays).
eSceneControl* Current(const std::string& name);
// The switch the game sets while it holds the scene's input.
bool DisableControl();
void DisableControl(bool disabled);
// The current control's selection, or null.
eSelectionAbstract* GetSelection();
// Tells the current control where the mouse is (xHid::Update, every frame).
void MouseMoved(const Vec2& position);
// Destroys every control made (no current one), clears the switch; the registrations stay.
void DestroyControls();
// Also forgets the registrations (tests).
void ResetForTests();

}  // namespace xSceneControl
