#pragma once
// Scene sounds (scene extender "sound", never stored): positioned and plain sounds the game
// starts by resource name, and the volumes of the four sound channels "sfx", "environment",
// "voice" and "interface". Nothing is heard: a sound is a record that "plays" for a scripted
// time (ScriptedLength, 1000 ms of scene time unless a test sets another) and then ends by
// itself; a looped one plays until it is stopped. Scene time is the scene quant's; while the game
// is paused the application advances this extender alone, so sounds go on.
//
// Names are repository names (engine/io); a name without an extension that the repository does not
// hold plays its ".wav". A name the repository refuses or does not hold starts nothing (handle -1)
// and is reported with a warning. Handles count up from 1 per scene and are
// never given twice in it. A sound started on an entity follows its position until it ends.
//
// Sounds are presentation: nothing here draws from the synchronised generator or is shared
// between peers.
#include <map>
#include <string>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec3.h"
#include "engine/scene/Extender.h"

namespace xScene::xSound {

// The sound channels, in order.
inline constexpr const char* CHANNELS[] = {"sfx", "environment", "voice", "interface"};

struct eSoundRecord {
    int handle = -1;
    std::string name;
    bool positioned = false;
    Vec3 position;
    bool looped = false;
    eSoftLink<xEntity::eEntity> entity;
    // Milliseconds played.
    double played = 0.0;
    // Stopped, and gone from the list at its next look (never seen in Sounds()).
    bool stopped = false;
};

class eSceneSound : public eExtender {
public:
    eSceneSound();
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    // The current scene's, or null.
    static eSceneSound* Get();

    int Start(const std::string& name, const Vec3* position, bool looped, xEntity::eEntity* entity);
    bool Stop(int handle);
    bool IsPlaying(int handle) const;
    bool UpdatePosition(int handle, const Vec3& position);
    // The sound of a handle, or null once it ended.
    const eSoundRecord* Find(int handle) const;
    // The sounds playing, in the order they started.
    const std::vector<eSoundRecord>& Sounds() const;

    void SetVolume(const eTag& channel, float volume);
    // A channel's volume (1 for one never set).
    float Volume(const eTag& channel) const;

    // Advances the sounds by `step` milliseconds: entity sounds follow their entity, a sound
    // that has played its length ends.
    void Quant(unsigned step) override;
    // Everything stops.
    void Destroy() override;

private:
    // The index of a handle's sound; the count of sounds for none.
    size_t IndexOf(int handle) const;
    void RemoveStopped() const;

    mutable std::vector<eSoundRecord> m_sounds;
    // Stopped sounds still in the list.
    mutable size_t m_stopped = 0;
    std::map<std::string, float> m_volumes;
    int m_next = 1;
};

// On the current scene's "sound" extender; -1, false or nothing without one.
int Start(const std::string& name, const Vec3& position, bool looped, xEntity::eEntity* entity = nullptr, void* data = nullptr);
int Start(const std::string& name, bool looped);
bool Stop(int handle, bool immediately = true);
bool IsPlaying(int handle);
bool UpdatePosition(int handle, const Vec3& position);
void SetVolume(const eTag& channel, float volume);

// How long a sound plays, in milliseconds of scene time (test hook; 1000 at start).
unsigned ScriptedLength();
void SetScriptedLength(unsigned milliseconds);

}  // namespace xScene::xSound
