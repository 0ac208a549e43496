#pragma once
// How the game names one sound to play: a file with its flags (the parameters), or a template, the
// name of a play list of the catalogue, from which a random entry is taken each time it plays.
//
//     Game::Sound::SoundDesc desc(Game::Sound::GlobalSoundDesc::Instance());
//     desc.SetTemplate("door_open");
//     desc.Play(position, true);      // instant: the scene's instant-sound list owns the handle
//
// Saved form: a block "desc" holding {template "<play list>"} when there is a template, else a
// block "param" with the parameters' saved form (SoundDescParam.h).
#include <string>

#include "Game/Sound/SoundDescParam.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class GlobalSoundDesc;

class SoundDesc : public Utility::ISDLSerialized {
public:
    explicit SoundDesc(const GlobalSoundDesc* global);
    // Copies the catalogue, the parameters and the template; the copy plays nothing.
    SoundDesc(const SoundDesc& other);
    SoundDesc& operator=(const SoundDesc& other);
    // A sound still playing while the scene is ready goes on under the scene's instant sounds.
    ~SoundDesc() override;

    // A template's random entry replaces the parameters (its name cleared when the template names
    // no play list); an empty name plays nothing.
    void Play(const Vec3& position, bool instant);
    // When the scene is ready the sound is stopped; the handle is forgotten in any case.
    void Stop();
    bool IsPlaying() const;
    void UpdatePosition(const Vec3& position);
    // The level editor's parameters: "template name" (no template or a play list of the catalogue),
    // "name" (no file or a ".wav" under the sound root's "environment" folder), "looped" and
    // "ambient" (not positioned). True when the editor changed any of them.
    bool EditParams();
    // "[<template>]<name> [<looped ><ambient |3D ><active>]", nothing when both are empty.
    void GetDebugText(std::string& out) const;

    // Reads the block "desc" from the block the reader stands in.
    void Load(xIo::xSdl::eReader& reader) override;
    // Reads the inside of a "desc" block the reader has entered (and leaves it).
    void LoadDesc(xIo::xSdl::eReader& reader);
    void Save(xIo::xSdl::eWriter& writer) const override;

    SoundDescParam& Param() { return m_param; }
    const SoundDescParam& Param() const { return m_param; }
    const std::string& Template() const { return m_template; }
    void SetTemplate(const std::string& name) { m_template = name; }

private:
    SoundDescParam m_param;
    std::string m_template;
    const GlobalSoundDesc* m_global;
};

// Whether the engine's audio provider has a current device that is usable: sounds that are not
// positioned start only then.
bool AudioDeviceReady();

// Plays the template at the entity as an instant sound; nothing while the scene is invalid, for a
// missing entity or an empty tag.
void PlaySoundAt(xEntity::eEntity* entity, const eTag& templ, bool sceneInvalid, const GlobalSoundDesc* global);

}  // namespace Game::Sound
