#pragma once
// A developer aid (entity extender "circlemove"): while switched on it drives its entity round a
// circle so that the movement animation can be watched. The settings are the process's, shared by
// every instance and edited on any entity's page (sub-level "circle move": "do", "speed" in radians
// a second, "radius"): switching "do" on takes the entity's position as the centre, switching it
// off puts the entity back there.
//
// Each quant the angle grows by speed x step (modulo 2 pi) and the entity goes to
//     (cx + r cos a - r sin a, cy + r cos a + r sin a, land altitude there + cz),
// a circle of radius r * sqrt(2) about the centre, facing the way it moves; asked for its velocity
// (notification 38) it answers its forward axis x speed x step. No random draws. It moves an
// entity on this peer alone: a developer tool, like the animation page.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Animation {

class CircleMove : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "circlemove";

    // The settings every instance shares.
    struct Settings {
        bool on = false;
        float speed = 1.0f;
        float radius = 5.0f;
        float angle = 0.0f;
        Vec3 centre = Vec3::ZERO;
    };
    static Settings& Shared();
    // Back to the start values (tests).
    static void ResetShared();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new CircleMove; }

    // Switches the move on (the centre becomes the owner's position) or off (the owner goes back
    // to the centre), as the page's "do" does.
    void SetOn(bool on);
    // One quant of that many seconds.
    void Step(float seconds);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
};

// The engine's entity test "circlemove": an entity without a valid raw id that has an extender
// named "fx".
bool IsCircleMoveCandidate(xEntity::eEntity* entity);

// The extender and its entity test, once.
void RegisterCircleMove();

}  // namespace Game::Animation
