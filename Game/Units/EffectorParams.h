#pragma once
// A holder of statistics (an item's bonuses, a perk's, a unit's effect cash): the current values
// and the defaults they are compared with when saved. The getters answer the values; the setters
// change them and, when given a receiver and asked to, tell that receiver alone of a change:
// additive statistics by the difference, the two factors by the ratio new / old, so that a
// receiver multiplying its own factor by the data comes back to where it was.
//
//     params.SetMovement(1.25f, module, true);    // 7000223 with 1.25 to the module
//
// Saved form (the four-value sets and the search distances are not saved):
//     {strength 3.0} ... {movement 1.25}          // each only when 1e-6 or more off its default
//     {dps "" 4.5 ""}                             // always; "" for a kind at its default
//     {defence "" "" ""}
//     {frequencyfactor 0.8}
// A "dps" or "defence" block longer than three reads its first three entries; a number that is
// not finite is refused.
#include "Game/Units/EffectorParamsAccess.h"
#include "Game/Units/StatBlock.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/EventData.h"

class eEventable;
namespace TXML {
class Node;
}

namespace Game {

// The payload of the statistic events 7000199 ... 7000237: the change (a difference or a ratio)
// and, for damage and defence, the damage kind.
class StatChangedEventData : public eEventData {
public:
    explicit StatChangedEventData(float c, int k = -1) : change(c), kind(k) {}
    const char* ClassName() const override { return "class Game::StatChangedEventData"; }

    float change;
    int kind;
};

class EffectorParams : public Utility::ISDLSerialized, public EffectorParamsAccess {
public:
    static constexpr int EV_STRENGTH = 7000199;
    static constexpr int EV_AGILITY = 7000203;
    static constexpr int EV_INTELLECT = 7000207;
    static constexpr int EV_STAMINA = 7000211;
    static constexpr int EV_MAX_HEALTH = 7000215;
    static constexpr int EV_MAX_MANA = 7000219;
    static constexpr int EV_MOVEMENT = 7000223;
    static constexpr int EV_DPS = 7000228;
    static constexpr int EV_DEFENCE = 7000233;
    static constexpr int EV_FREQUENCY_FACTOR = 7000237;
    // A value this close to its default is not saved.
    static constexpr float SAVE_EPSILON = 1e-6f;

    // Both blocks neutral (StatBlock::TableDefault).
    EffectorParams();

    const StatBlock& Values() const { return m_values; }
    const StatBlock& Defaults() const { return m_defaults; }

    float GetStrength() const override { return m_values.strength; }
    float GetAgility() const override { return m_values.agility; }
    float GetIntellect() const override { return m_values.intellect; }
    float GetStamina() const override { return m_values.stamina; }
    float GetMaxHealth() const override { return m_values.maxHealth; }
    float GetMaxMana() const override { return m_values.maxMana; }
    float GetMovement() const override { return m_values.movement; }
    // Kinds outside 0..2 answer 0.
    float GetDPS(int kind) const override;
    float GetDefence(int kind) const override;
    float GetFrequencyFactor() const override { return m_values.frequencyFactor; }

    virtual void SetStrength(float value, eEventable* receiver, bool notify);
    virtual void SetAgility(float value, eEventable* receiver, bool notify);
    virtual void SetIntellect(float value, eEventable* receiver, bool notify);
    virtual void SetStamina(float value, eEventable* receiver, bool notify);
    virtual void SetMaxHealth(float value, eEventable* receiver, bool notify);
    virtual void SetMaxMana(float value, eEventable* receiver, bool notify);
    virtual void SetMovement(float value, eEventable* receiver, bool notify);
    // Kinds outside 0..2 change nothing.
    virtual void SetDPS(float value, int kind, eEventable* receiver, bool notify);
    virtual void SetDefence(float value, int kind, eEventable* receiver, bool notify);
    virtual void SetFrequencyFactor(float value, eEventable* receiver, bool notify);
    // The editor page: the ten statistics, each edit applied through its setter with the
    // receiver, notifying.
    virtual void DDA_Handle(eEventable* receiver);

    static void ResetValues(StatBlock& block) { block.ResetValues(); }
    void ResetAll();
    // Reads the node into the defaults, then copies them into the values (items' bonuses).
    void LoadFromXml(const TXML::Node& node);
    // Reads a game-data node over the block: each statistic whose attribute is present, then the
    // "Distance" and "Angle" children (four required attributes each), then "AIParams" with its
    // required "SearchAdventureTask" and its two required attributes. A missing required child or
    // attribute throws the document library's ENodeNotFound or EValueNotFound.
    static void ReadBlock(StatBlock& block, const TXML::Node& node);

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    StatBlock m_values;
    StatBlock m_defaults;
};

}  // namespace Game
