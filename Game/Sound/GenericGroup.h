#pragma once
// The generic sound group ("GENERIC"): one sound description, heard only for the event GENERIC.
// Without a timer, a sound that is not looped plays once when the group first gets its owner,
// and a looped one is started again at the next quant whenever it has stopped. With a timer (a
// period "range" plus a random addition up to "rand", seconds; active when their sum is above 0)
// the sound is started again each time the period has run out, in game time.
//
// Saved form: the description's ({desc ...}, SoundDesc.h), then, only while the timer is active,
//     {timer {range 10.0} {rand 0.0}}
// A "range" or "rand" below 0 keeps the value before; one that is not a finite number refuses the
// block. The random addition draws from the local generator: sounds are not shared by peers.
#include <cstdint>
#include <memory>

#include "Game/Sound/SoundDesc.h"
#include "Game/Sound/SoundGroup.h"

namespace Game::Sound {

class GenericGroup : public SoundGroup {
public:
    explicit GenericGroup(const bool* sceneInvalid);
    // A looped sound that still plays stops with the group.
    ~GenericGroup() override;

    void Init(const GlobalSoundDesc* global) override;
    // Plays the description at the owner; both arguments are otherwise ignored.
    void Play(int event, bool instant) override;
    void Stop(int event) override;
    void UpdatePositions() override;
    // The first owner hears the sound at once when there is no timer.
    void SetOwner(xEntity::eEntity* owner) override;
    bool HasEvent(int event) const override { return event == m_event; }
    void GetDebugText(std::string& out) const override;
    bool EditParams() override;
    void CopyFrom(const SoundGroup& other) override;
    bool NeedsQuant() const override;
    void Quant() override;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    bool TimerActive() const { return m_range + m_rand > 0.0f; }
    SoundDesc& Desc() { return *m_desc; }
    const SoundDesc& Desc() const { return *m_desc; }
    float Range() const { return m_range; }
    float Rand() const { return m_rand; }
    void SetTimer(float range, float rand) {
        m_range = range;
        m_rand = rand;
    }
    // Game milliseconds of the next start; 0 for none.
    uint32_t NextStart() const { return m_next; }

private:
    // The next start: now + range + a random part of rand.
    void Schedule();
    void PlayAtOwner();
    void Restart();

    std::unique_ptr<SoundDesc> m_desc;
    int m_event = 0;
    uint32_t m_next = 0;
    float m_range = -1.0f;
    float m_rand = -1.0f;
};

}  // namespace Game::Sound
