#pragma once
// The spells' cool-downs (scene extender "culldown_manager", saved with the mission): after a
// spell is cast it cannot be cast again for its culldownTime. Cool-downs are held per spell name
// for the whole scene, so a spell cast by one kingdom cools for all; special spells share one
// cool-down, which any of them restarts and which never shrinks within a scene. The interface
// starts a cool-down when it casts and reads the remaining fraction to draw the spell buttons.
//
// Time is the game clock in seconds. A cool-down is running while more than 1.1920929e-7 s of it
// remain.
//
// Saved form, the time left of each running cool-down: {culldown 3.5} (the shared one), then
// {spell_culldown "fireball" 2.0} per spell in the order the spells first cooled down. A loaded
// cool-down resumes with the time that was left. A saved time that is not a number is refused; a
// spell the table does not know is passed over, so the list never holds more than the table's 50
// names.
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"
#include "engine/scene/Extender.h"

namespace Game::Magic {

struct SpellCulldown {
    eTag spell;
    float start = 0.0f;
    float duration = 0.0f;

    // The time left at `now`, in [0, duration].
    float Remaining(float now) const;
};

class CulldownManager : public xScene::eExtender {
public:
    static constexpr const char* NAME = "culldown_manager";
    static constexpr int MAX_SPELLS = 50;
    static constexpr float EPSILON = 1.1920929e-7f;

    // The current scene's manager, or null.
    static CulldownManager* Get();
    // The game clock in seconds.
    static float Now();

    // Starts the spell's cool-down (nothing for an unknown spell or one without a cool-down): a
    // special spell restarts the shared one with the longer of the two durations.
    void Start(eTag spell);
    // The spell's entry; a new one starts now with no duration.
    SpellCulldown& FindOrAdd(eTag spell);
    // The spell's entry, or null.
    const SpellCulldown* Find(eTag spell) const;
    // Time left over the duration, 0..1: the empty tag reads the shared cool-down; a known spell
    // with a cool-down the shared one (special) or its own; anything else 0. Reading adds no
    // entry: the list, saved in its order, is the same on every peer however often each peer's
    // interface reads it.
    float GetCulldownFraction(eTag spell);
    bool IsSharedCulldownRunning() const;
    // Some spell's own cool-down runs (the shared one is not counted).
    bool IsAnyCulldownRunning() const;
    int Count() const { return m_spells.Size(); }

    // --- the scene extender -----------------------------------------------------------------------
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    // The shared cool-down ends; the spells' own stay.
    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    SpellCulldown m_shared;
    StackArray<SpellCulldown, MAX_SPELLS> m_spells;
};

}  // namespace Game::Magic
