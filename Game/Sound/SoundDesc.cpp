/*
 * Plays one sound, named by file or drawn from a play list, and keeps track of the engine handle
 * it got. The handle in m_param is -1 whenever this object has no sound of its own. Play sets it,
 * while Stop and the destructor clear it. An instant sound's handle goes to the scene's list
 * instead, so the object can vanish without cutting the sound.
 */
#include "Game/Sound/SoundDesc.h"

#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SceneValidListenerInstantSnd.h"
#include "engine/audio/Audio.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Sound.h"
#include "engine/scene/State.h"

namespace Game::Sound {

bool AudioDeviceReady() { return xAudio::Provider::CurrentDevice() && xAudio::Provider::DeviceUsable(); }

SoundDesc::SoundDesc(const GlobalSoundDesc* global) : m_global(global) {}

// The handle is left out on purpose: with a copied handle, stopping one object would silence the
// other's sound.
SoundDesc::SoundDesc(const SoundDesc& other) : ISDLSerialized(other), m_template(other.m_template), m_global(other.m_global) {
    m_param.name = other.m_param.name;
    m_param.looped = other.m_param.looped;
    m_param.posi = other.m_param.posi;
}

SoundDesc& SoundDesc::operator=(const SoundDesc& other) {
    // Without this test, assigning an object to itself would stop its own sound.
    if (this == &other) return *this;
    Stop();
    m_global = other.m_global;
    m_param.name = other.m_param.name;
    m_param.looped = other.m_param.looped;
    m_param.posi = other.m_param.posi;
    m_template = other.m_template;
    return *this;
}

SoundDesc::~SoundDesc() {
    // The scene is asked first, so the engine is not queried about a handle while the scene is not
    // ready.
    if (m_param.handle != -1 && xScene::state.Ready() && xScene::xSound::IsPlaying(m_param.handle)) {
        if (auto* instant = SceneValidListenerInstantSnd::Get()) instant->Add(m_param.handle);
    }
    m_param.handle = -1;
}

void SoundDesc::Play(const Vec3& position, bool instant) {
    if (!m_template.empty()) {
        // The drawn entry is written into m_param. When the draw fails the name is cleared, or the
        // file left from an earlier draw would play instead.
        if (!m_global || !m_global->GetPlayListParam(m_template, true, m_param)) m_param.name.clear();
    }
    if (m_param.name.empty()) return;
    // Names are relative to the sound root; the engine takes repository names.
    const std::string file = GlobalSoundDesc::SoundPath(m_param.name);
    int handle = -1;
    // Only sounds without a position are held back by the device check; when it fails, the handle
    // stays -1.
    if (m_param.posi)
        handle = xScene::xSound::Start(file, position, m_param.looped, nullptr, nullptr);
    else if (AudioDeviceReady())
        handle = xScene::xSound::Start(file, m_param.looped);
    if (instant) {
        // With no list to take the handle over, nobody could stop the sound later, so it is
        // stopped at once.
        if (auto* list = SceneValidListenerInstantSnd::Get()) list->Add(handle);
        else if (handle != -1) xScene::xSound::Stop(handle, true);
        m_param.handle = -1;
    } else {
        m_param.handle = handle;
    }
}

void SoundDesc::Stop() {
    if (m_param.handle == -1) return;
    if (xScene::state.Ready()) xScene::xSound::Stop(m_param.handle, true);
    m_param.handle = -1;
}

bool SoundDesc::IsPlaying() const { return m_param.handle != -1 && xScene::xSound::IsPlaying(m_param.handle); }

void SoundDesc::UpdatePosition(const Vec3& position) {
    if (m_param.posi && m_param.handle != -1) xScene::xSound::UpdatePosition(m_param.handle, position);
}

void SoundDesc::GetDebugText(std::string& out) const {
    if (m_param.name.empty() && m_template.empty()) return;
    // For example, template "door_open", file "a.wav", looped, positioned and with a handle gives
    // "[door_open]a.wav [looped 3D active]".
    out += "[" + m_template + "]" + m_param.name + " [";
    if (m_param.looped) out += "looped ";
    out += m_param.posi ? "3D " : "ambient ";
    if (m_param.handle != -1) out += "active";
    out += "]";
}

void SoundDesc::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "desc") return;
        item.consumed = 1;
        LoadDesc(item.reader);
    });
}

void SoundDesc::LoadDesc(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
        if (!entry.Named()) return;
        if (entry.Token() == "template") {
            entry.consumed = 1;
            entry.reader >> m_template;
        } else if (entry.Token() == "param") {
            entry.consumed = 1;
            m_param.Load(entry.reader);
        }
    });
}

void SoundDesc::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("desc") << endl;
    // The template wins over the parameters, since Play replaces them with a drawn entry anyway.
    if (!m_template.empty()) {
        writer["template"] << m_template << endl;
    } else {
        writer.begb("param") << endl;
        m_param.Save(writer);
        writer.endbl();
    }
    writer.endbl();
}

void PlaySoundAt(xEntity::eEntity* entity, const eTag& templ, bool sceneInvalid, const GlobalSoundDesc* global) {
    if (sceneInvalid || !entity || templ.empty()) return;
    // The description dies at the end of this function. Playing as instant leaves its handle at
    // -1, so its destructor has nothing to hand over.
    SoundDesc desc(global);
    desc.SetTemplate(templ.str());
    desc.Play(entity->Position(), true);
}

}  // namespace Game::Sound
