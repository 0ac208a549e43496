#pragma once
// The scene's quant control (scene extender "quant_control", found with SE_Get(static_info)):
// pause and speed requests held per requester (any object's address). The world does not
// advance while any pause is held; each requester ends only its own. The most recent speed
// request still held sets the speed (1 without one). Event 13083 {byte paused} is sent when the
// paused state changes. Advance(ms) is the application's way into the scene quant: nothing while
// paused, otherwise a quant of ms x speed (fractions of a millisecond carried to the next one).
#include <cstdint>
#include <vector>

#include "engine/scene/Extender.h"

namespace xScene {

class eQuantControl : public eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    // The control of the current scene, or null.
    static eQuantControl* Get();

    bool Paused() const { return !m_pauses.empty(); }
    // A second request of the same requester is the same one.
    void BeginPause(const void* requester);
    void EndPause(const void* requester);

    float Speed() const { return m_speeds.empty() ? 1.0f : m_speeds.back().speed; }
    void BeginSpeed(const void* requester, float speed, float = 1.0f);
    void EndSpeed(const void* requester);

    // Whether the scene is inside its quant.
    bool InsideQuant() const;

    // One frame's advance: the scene quant of ms x speed unless paused. Answers the step given
    // to the scene (0 when none ran).
    uint32_t Advance(uint32_t milliseconds);

private:
    struct eSpeed {
        const void* requester;
        float speed;
    };
    void PauseChanged(bool before);

    std::vector<const void*> m_pauses;
    std::vector<eSpeed> m_speeds;
    double m_carry = 0.0;
};

}  // namespace xScene
