#pragma once
// Makes an entity appear gently (entity extender "smart_spawn"): hidden when it spawns, hidden for
// `delay` seconds of game time, then fading in from transparent to opaque over `time` seconds.
// A negative time shows it at once when the delay is over. The temple and trading-post observers
// set their own times on the building places they put back:
//
//     Game::SmartSpawn::SetSpawnTime(place, 5.0f, 10.0f);   // hidden 10 s, opaque 5 s later
//
// Once opaque the extender stops asking for quanta. A saved game's entity whose delay had ended
// is restored as it was: neither hidden nor timed again. Saved form, always whole: {time -1.0}
// {delay 0.0} {visibility 0.0} {timer <due moment in ms>} {is_spawn false}.
#include "Game/EntityExtenders/OpacitySource.h"
#include "engine/core/QuantTimer.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SmartSpawn : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "smart_spawn";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    // False for null or an entity without the extender; otherwise the fade time and delay are
    // set and the delay starts now.
    static bool SetSpawnTime(xEntity::eEntity* entity, float time, float delay);

    float Time() const { return m_time; }
    float Delay() const { return m_delay; }
    float Visibility() const { return m_visibility; }
    bool Spawning() const { return m_isSpawn; }
    const eQuantTimer& Timer() const { return m_timer; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new SmartSpawn; }

private:
    // Starts the delay from now; a delay no timer can hold is reported and starts nothing.
    void StartDelay();
    void Fade();

    float m_time = -1.0f;
    float m_delay = 0.0f;
    float m_visibility = 0.0f;
    bool m_isSpawn = false;
    eQuantTimer m_timer;
    // Its share of the owner's opacity, released when the extender goes.
    OpacitySource m_shown{0.0f};
};

}  // namespace Game
