#pragma once
// The sound group of a building ("DESTROYABLE_BUILDING"): one sound description for each of eight
// building events - destroyed, being built, selected while being built, selected when ready,
// people inside, and the three health marks (25, 50 and 75 %, the "live" sounds).
//
// Rules: a sound that plays is not started again; a health mark stops the other live sounds
// first; the destruction stops every sound of the building before its own; stopping the building
// sound or a health mark stops all three live sounds.
//
// Definition form: per event a block named by the event's name holding its description,
//     {building_destroied {desc {template "tavern_destroyed"}}}
// (a name that is no pair of the group is passed over). The group is never written to a saved
// game: instances take it from their definition again.
#include <memory>
#include <vector>

#include "Game/Sound/SoundDesc.h"
#include "Game/Sound/SoundGroup.h"

namespace Game::Sound {

class DestroyableBGroup : public SoundGroup {
public:
    static constexpr int PAIRS = 8;

    explicit DestroyableBGroup(const bool* sceneInvalid) : SoundGroup(SGK_DESTROYABLE_BUILDING, sceneInvalid) {}
    // Every sound of the building stops.
    ~DestroyableBGroup() override;

    void Init(const GlobalSoundDesc* global) override;
    void Play(int event, bool instant) override;
    void Stop(int event) override;
    void UpdatePositions() override;
    // The first owner takes over a sound that played without one.
    void SetOwner(xEntity::eEntity* owner) override;
    bool HasEvent(int event) const override { return Find(event) != nullptr; }
    void GetDebugText(std::string& out) const override;
    bool EditParams() override;
    void CopyFrom(const SoundGroup& other) override;
    bool NeedsStore(const SoundGroup*) const override { return false; }

    void Load(xIo::xSdl::eReader& reader) override;
    // Writes nothing.
    void Save(xIo::xSdl::eWriter&) const override {}

    // The description of an event's pair, or null.
    SoundDesc* Find(int event) const;

private:
    struct Pair {
        int event;
        std::unique_ptr<SoundDesc> desc;
    };
    static bool IsLive(int event);
    void StopLive();
    void StopAll();

    std::vector<Pair> m_pairs;
};

}  // namespace Game::Sound
