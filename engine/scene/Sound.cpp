/*
 * Keeps a list of sound records that are started, moved, stopped and timed out; the free functions
 * at the end forward to the current scene's eSceneSound. Start appends a record, Quant adds
 * elapsed time and erases what has ended, and look-ups by handle go through IndexOf. Stop only
 * flags a record; m_stopped counts the flagged ones until Sounds or Quant erases them. The
 * scripted length is one static value shared by all scenes.
 */
#include "engine/scene/Sound.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/io/Repository.h"
#include "engine/platform/TextCut.h"

namespace xScene::xSound {

namespace {
unsigned& Length() {
    static unsigned length = 1000;
    return length;
}

// The repository name a sound name plays: the name itself, or for a name without an extension
// that the repository does not hold, the ".wav" of that name; "" when neither is held.
std::string SoundFile(const std::string& name) {
    if (name.empty()) return {};
    if (xIo::xRepository::Exist(name)) return name;
    // A dot marks an extension only after the last slash: "ui.main/click" is tried as
    // "ui.main/click.wav", while a missing "click.ogg" gives "".
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return {};
    const std::string wav = name + ".wav";
    return xIo::xRepository::Exist(wav) ? wav : std::string();
}
}  // namespace

eExtender::eIR_Info eSceneSound::static_info;

eSceneSound::eSceneSound() {
    for (const char* channel : CHANNELS) m_volumes[channel] = 1.0f;
}

eSceneSound* eSceneSound::Get() { return SE_Get<eSceneSound>(static_info); }

int eSceneSound::Start(const std::string& name, const Vec3* position, bool looped, xEntity::eEntity* entity) {
    const std::string file = SoundFile(name);
    if (file.empty()) {
        xDebug::Warning(0, "engine/scene/Sound", __LINE__, format("sound \"%1%\" not found", xPlatform::CutText(name, 64)));
        return -1;
    }
    eSoundRecord sound;
    // Taken only after the file is found, so a failed start uses up no handle.
    sound.handle = m_next++;
    sound.name = file;
    sound.looped = looped;
    // A live entity wins over a given position; with a deleted one the position is used, if there
    // is one.
    if (entity && !entity->Deleted()) {
        sound.entity.Set(entity);
        sound.positioned = true;
        sound.position = entity->Position();
    } else if (position) {
        sound.positioned = true;
        sound.position = *position;
    }
    m_sounds.push_back(std::move(sound));
    return m_sounds.back().handle;
}

size_t eSceneSound::IndexOf(int handle) const {
    // Sounds are appended with rising handles and leave without reordering: the list stays sorted
    // by handle, so a scene with thousands of sounds finds one in a few steps.
    const auto it = std::lower_bound(m_sounds.begin(), m_sounds.end(), handle,
                                     [](const eSoundRecord& sound, int wanted) { return sound.handle < wanted; });
    // lower_bound may stop at the next higher handle, and a stopped record may still be in the
    // list; both count as not found.
    const bool found = it != m_sounds.end() && it->handle == handle && !it->stopped;
    return found ? static_cast<size_t>(it - m_sounds.begin()) : m_sounds.size();
}

bool eSceneSound::Stop(int handle) {
    const size_t index = IndexOf(handle);
    if (index == m_sounds.size()) return false;
    // Taken out of the list together with the others at the next look at it: thousands of sounds
    // stopped in one quant do not shift the list thousands of times.
    m_sounds[index].stopped = true;
    // IndexOf hides stopped records, so a second Stop returns false and each record is counted
    // once.
    ++m_stopped;
    return true;
}

const std::vector<eSoundRecord>& eSceneSound::Sounds() const {
    RemoveStopped();
    return m_sounds;
}

// Const so that Sounds() can call it; the list and the counter are mutable. Erasing shifts
// records, so indexes and pointers taken earlier no longer hold.
void eSceneSound::RemoveStopped() const {
    if (m_stopped == 0) return;
    m_sounds.erase(std::remove_if(m_sounds.begin(), m_sounds.end(), [](const eSoundRecord& s) { return s.stopped; }),
                   m_sounds.end());
    m_stopped = 0;
}

const eSoundRecord* eSceneSound::Find(int handle) const {
    const size_t index = IndexOf(handle);
    return index == m_sounds.size() ? nullptr : &m_sounds[index];
}

bool eSceneSound::IsPlaying(int handle) const { return Find(handle) != nullptr; }

bool eSceneSound::UpdatePosition(int handle, const Vec3& position) {
    const size_t index = IndexOf(handle);
    // A sound on a live entity accepts a new position, but the next Quant overwrites it with the
    // entity's own.
    if (index == m_sounds.size() || !m_sounds[index].positioned) return false;
    m_sounds[index].position = position;
    return true;
}

void eSceneSound::SetVolume(const eTag& channel, float volume) { m_volumes[channel.c_str()] = volume; }

float eSceneSound::Volume(const eTag& channel) const {
    const auto it = m_volumes.find(channel.c_str());
    return it == m_volumes.end() ? 1.0f : it->second;
}

void eSceneSound::Quant(unsigned step) {
    const double length = ScriptedLength();
    for (eSoundRecord& sound : m_sounds) {
        // Once the link yields no entity, the sound keeps its last position.
        if (xEntity::eEntity* entity = sound.entity.Get()) sound.position = entity->Position();
        sound.played += step;
    }
    // With length 1000 and steps of 300, an unlooped sound stands at 900 after three quants and is
    // erased on the fourth, at 1200. Stopped records go in the same pass, hence the counter reset.
    m_sounds.erase(std::remove_if(m_sounds.begin(), m_sounds.end(),
                                  [length](const eSoundRecord& s) { return s.stopped || (!s.looped && s.played >= length); }),
                   m_sounds.end());
    m_stopped = 0;
}

void eSceneSound::Destroy() {
    // m_next is left alone, so later sounds never reuse an earlier handle.
    m_sounds.clear();
    m_stopped = 0;
}

int Start(const std::string& name, const Vec3& position, bool looped, xEntity::eEntity* entity, void*) {
    eSceneSound* sound = eSceneSound::Get();
    return sound ? sound->Start(name, &position, looped, entity) : -1;
}

int Start(const std::string& name, bool looped) {
    eSceneSound* sound = eSceneSound::Get();
    // With neither position nor entity the record is not positioned, and UpdatePosition on it
    // returns false.
    return sound ? sound->Start(name, nullptr, looped, nullptr) : -1;
}

bool Stop(int handle, bool) {
    eSceneSound* sound = eSceneSound::Get();
    return sound && sound->Stop(handle);
}

bool IsPlaying(int handle) {
    const eSceneSound* sound = eSceneSound::Get();
    return sound && sound->IsPlaying(handle);
}

bool UpdatePosition(int handle, const Vec3& position) {
    eSceneSound* sound = eSceneSound::Get();
    return sound && sound->UpdatePosition(handle, position);
}

void SetVolume(const eTag& channel, float volume) {
    if (eSceneSound* sound = eSceneSound::Get()) sound->SetVolume(channel, volume);
}

unsigned ScriptedLength() { return Length(); }
void SetScriptedLength(unsigned milliseconds) { Length() = milliseconds; }

}  // namespace xScene::xSound
