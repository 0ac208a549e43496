#pragma once
// The game's six volumes, group "audio", sub-level "zq_audio": master, environment, voice,
// interface, sfx and music (each 0 to 1, 0.5 at start). They drive the engine's eight channels,
// with M the master volume and clamp to 0..1:
//   music/ambience, sound/environment   clamp(2 M environment)
//   music/log, music/message, sound/voice   v - 0.2, v - 0.05, v  (each clamped), v = clamp(2 M voice)
//   sound/interface                     clamp(2 M interface)
//   sound/sfx                           clamp(2 M sfx)
//   music/main_music                    clamp(2 music M)
// so with every value at 0.5 every channel plays at 0.5.
#include "Game/SaveLoad/IZQOptions.h"
#include "engine/dda/Options.h"

namespace Game {

class SoundOptions : public IZQOptions, public eOptions::eParameter {
public:
    SoundOptions() : IZQOptions("audio"), eParameter("audio") {}

    void Update() override;
    void ApplyChanges(bool cancel) override { IZQOptions::ApplyChanges(cancel); }

    // Gives the engine's eight channels the volumes above, in the order of the list.
    void ApplyVolumes();

    float Master() const { return m_master; }
    float Environment() const { return m_environment; }
    float Voice() const { return m_voice; }
    float Interface() const { return m_interface; }
    float Sfx() const { return m_sfx; }
    float Music() const { return m_music; }

private:
    float m_master = 0.5f;
    float m_environment = 0.5f;
    float m_voice = 0.5f;
    float m_interface = 0.5f;
    float m_sfx = 0.5f;
    float m_music = 0.5f;
};

}  // namespace Game
