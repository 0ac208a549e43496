/*
 * Keeps a building's sounds as pairs of event and description, and starts them at the owner's
 * position. Init builds the pairs; until then Find returns null for each event and Play does
 * nothing. Play, Stop and Load reach a description through Find, and UpdatePositions passes the
 * owner's current position on to the descriptions. Starting a sound needs a valid scene and an
 * owner.
 */
#include "Game/Sound/DestroyableBGroup.h"

#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Sound/SoundEventName.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::Sound {

namespace {

// The events of the pairs, in the order of the group; the last three are the live sounds.
constexpr int kDestroyableEvents[DestroyableBGroup::PAIRS] = {
    SE_BUILDING_DESTROIED,        SE_BUILDING_IS_BUILDING, SE_BUILDING_BUILDING_IS_SELECTED, SE_BUILDING_READY_IS_SELECTED,
    SE_BUILDING_PEOPLE_AMBIENT,   SE_BUILDING_25_LIVE,     SE_BUILDING_50_LIVE,              SE_BUILDING_75_LIVE,
};

}  // namespace

DestroyableBGroup::~DestroyableBGroup() { StopAll(); }

// Calling it again destroys the previous descriptions, so pointers obtained from Find do not
// outlive it.
void DestroyableBGroup::Init(const GlobalSoundDesc* global) {
    m_pairs.clear();
    for (int event : kDestroyableEvents) m_pairs.push_back({event, std::make_unique<SoundDesc>(global)});
}

SoundDesc* DestroyableBGroup::Find(int event) const {
    for (const Pair& pair : m_pairs)
        if (pair.event == event) return pair.desc.get();
    return nullptr;
}

bool DestroyableBGroup::IsLive(int event) {
    return event == SE_BUILDING_25_LIVE || event == SE_BUILDING_50_LIVE || event == SE_BUILDING_75_LIVE;
}

void DestroyableBGroup::StopLive() {
    for (Pair& pair : m_pairs)
        if (IsLive(pair.event)) pair.desc->Stop();
}

void DestroyableBGroup::StopAll() {
    for (Pair& pair : m_pairs) pair.desc->Stop();
}

void DestroyableBGroup::Play(int event, bool instant) {
    SoundDesc* desc = Find(event);
    if (SceneInvalid() || !desc || !m_owner) return;
    // The playing check keeps a repeated destruction event from cutting off its own sound.
    if (event == SE_BUILDING_DESTROIED && !desc->IsPlaying()) StopAll();
    // An instant play skips both the check for a sound already playing and the stopping of the
    // other live sounds.
    if (instant) {
        desc->Play(m_owner->Position(), true);
        return;
    }
    if (desc->IsPlaying()) return;
    if (IsLive(event)) StopLive();
    desc->Play(m_owner->Position(), false);
}

// Stopping the 25 mark, for example, also ends a playing 50 or 75 mark. That part runs even when
// the scene is invalid.
void DestroyableBGroup::Stop(int event) {
    if (!SceneInvalid())
        if (SoundDesc* desc = Find(event)) desc->Stop();
    if (event == SE_BUILDING_IS_BUILDING || IsLive(event)) StopLive();
}

void DestroyableBGroup::UpdatePositions() {
    if (SceneInvalid() || !m_owner) return;
    for (Pair& pair : m_pairs) pair.desc->UpdatePosition(m_owner->Position());
}

void DestroyableBGroup::SetOwner(xEntity::eEntity* owner) {
    const xEntity::eEntity* before = m_owner;
    m_owner = owner;
    // Only the change from no owner to an owner restarts a sound; a later change of owner leaves
    // playing sounds to UpdatePositions.
    if (!owner || before || SceneInvalid()) return;
    for (Pair& pair : m_pairs) {
        if (!pair.desc->IsPlaying()) continue;
        const int event = pair.event;
        // The event was saved before this call, and m_owner is already set, because Play refuses
        // to start without an owner. Stopping first matters too: Play would return early for a
        // description that still plays.
        StopAll();
        Play(event, false);
        return;
    }
}

void DestroyableBGroup::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        SoundDesc* desc = Find(SoundEventByName(it.Token()));
        if (!desc) return;
        it.consumed = 1;
        desc->Load(it.reader);
    });
}

// Copies by index, which matches events because Init fills every group in the same order. The
// contents are assigned, so each group keeps its own description objects.
void DestroyableBGroup::CopyFrom(const SoundGroup& other) {
    const auto* building = dynamic_cast<const DestroyableBGroup*>(&other);
    if (!building || building == this) return;
    for (size_t i = 0; i < m_pairs.size() && i < building->m_pairs.size(); ++i)
        *m_pairs[i].desc = *building->m_pairs[i].desc;
}

bool DestroyableBGroup::EditParams() {
    if (!xDda::SublevelBegin(GetKindName(m_kind))) return false;
    bool changed = false;
    for (Pair& pair : m_pairs) {
        if (!xDda::SublevelBegin(SoundEventName(pair.event))) continue;
        // The non-short-circuiting |= lets every opened pair run its editor even after an earlier
        // one has changed.
        changed |= pair.desc->EditParams();
        xDda::SublevelEnd();
    }
    xDda::SublevelEnd();
    return changed;
}

void DestroyableBGroup::GetDebugText(std::string& out) const {
    if (SceneInvalid()) return;
    out += std::string("\n [") + GetKindName(m_kind) + "] \n  ";
    for (const Pair& pair : m_pairs) {
        pair.desc->GetDebugText(out);
        out += "\n  ";
    }
}

}  // namespace Game::Sound
