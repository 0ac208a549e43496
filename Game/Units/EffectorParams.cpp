/*
 * Keeps a unit's stats twice, as current values and as the defaults they are measured against. XML
 * data fills both; the setters alter only the current values and report through Change. Save
 * writes what differs from the defaults, so Load must run on an object that already holds the same
 * defaults, since a value left out of the save stays as it is. DDA_Handle edits through the
 * setters and so sends events, while the loading and reset methods send none.
 */
#include "Game/Units/EffectorParams.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Event.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "txml/Node.h"

namespace Game {

namespace {

// The order is that of the dps and defence arrays: ReadBlock puts the hth, range and magic
// attributes at 0, 1 and 2.
const char* const KIND_NAMES[StatBlock::DAMAGE_KINDS] = {"hand_to_hand", "distance", "magic"};

bool ValidKind(int kind) { return kind >= 0 && kind < StatBlock::DAMAGE_KINDS; }

// A gap of exactly SAVE_EPSILON counts as a difference. So does NaN, because both comparisons fail
// and the negation turns that into true.
bool Differs(float value, float reference) {
    const float gap = value - reference;
    return !(gap < EffectorParams::SAVE_EPSILON && -gap < EffectorParams::SAVE_EPSILON);
}

// Stores the value and tells the receiver of a change (difference, or ratio for factors).
void Change(float& field, float value, int event, bool ratio, int kind, eEventable* receiver, bool notify) {
    // The field is written before the event goes out, so a receiver that reads it back gets the
    // new value. It is also written when there is no receiver or notify is false. Going from 2 to
    // 3 sends 1 as a difference or 1.5 as a ratio; an equal value sends nothing.
    const float old = field;
    field = value;
    if (!receiver || !notify || value == old) return;
    eEvent(event, new StatChangedEventData(ratio ? value / old : value - old, kind)).Send(receiver);
}

// All four attributes are asked for as required, unlike the optional ones of ReadAttr, and each
// goes through the set's FromData before it is stored.
void ReadSet(StatSet& set, const TXML::Node& node) {
    set.h2hDa = set.FromData(Utility::RequiredAttrFloat(node, "h2hDa"));
    set.h2hDe = set.FromData(Utility::RequiredAttrFloat(node, "h2hDe"));
    set.dstDa = set.FromData(Utility::RequiredAttrFloat(node, "dstDa"));
    set.dstDe = set.FromData(Utility::RequiredAttrFloat(node, "dstDe"));
}

void ReadAttr(const TXML::Node& node, const char* name, float& field) {
    // A missing attribute keeps what the block held before.
    if (node.HasAttribute(name)) field = node.GetAttrFloat(name);
}

void SaveKinds(xIo::xSdl::eWriter& writer, const char* key, const std::array<float, 3>& values,
               const std::array<float, 3>& defaults) {
    // LoadKinds goes by position, so an unchanged kind is written as an empty string to hold its
    // place. Defaults 10, 5, 0 with values 10, 7, 0 give "" 7 "". The block is written even when
    // no kind differs.
    writer.begb(key);
    for (int kind = 0; kind < StatBlock::DAMAGE_KINDS; ++kind) {
        if (Differs(values[kind], defaults[kind])) writer << values[kind];
        else writer << "";
    }
    writer.endbl();
}

// At most three entries; a text entry leaves its kind as it was, entries past the third are left.
void LoadKinds(xIo::xSdl::eReader& reader, const char* key, std::array<float, 3>& values) {
    for (int kind = 0; kind < StatBlock::DAMAGE_KINDS && !reader.End(); ++kind) {
        // The string has to be read although it is dropped, or the next kind would meet it again.
        if (reader.Peek() == xIo::xSdl::LEX_STRING) reader.GetString();
        else values[kind] = Utility::ReadFiniteFloat(reader, key);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so m_values must be declared before
// m_defaults, which copies it.
EffectorParams::EffectorParams() : m_values(StatBlock::TableDefault()), m_defaults(m_values) {}

float EffectorParams::GetDPS(int kind) const { return ValidKind(kind) ? m_values.dps[kind] : 0.0f; }
float EffectorParams::GetDefence(int kind) const { return ValidKind(kind) ? m_values.defence[kind] : 0.0f; }

// Kind -1 in the event marks a stat that has no damage kind.
void EffectorParams::SetStrength(float v, eEventable* r, bool n) { Change(m_values.strength, v, EV_STRENGTH, false, -1, r, n); }
void EffectorParams::SetAgility(float v, eEventable* r, bool n) { Change(m_values.agility, v, EV_AGILITY, false, -1, r, n); }
void EffectorParams::SetIntellect(float v, eEventable* r, bool n) { Change(m_values.intellect, v, EV_INTELLECT, false, -1, r, n); }
void EffectorParams::SetStamina(float v, eEventable* r, bool n) { Change(m_values.stamina, v, EV_STAMINA, false, -1, r, n); }
void EffectorParams::SetMaxHealth(float v, eEventable* r, bool n) { Change(m_values.maxHealth, v, EV_MAX_HEALTH, false, -1, r, n); }
void EffectorParams::SetMaxMana(float v, eEventable* r, bool n) { Change(m_values.maxMana, v, EV_MAX_MANA, false, -1, r, n); }
// Movement is reported as a ratio, like the frequency factor: a change from 4 to 5 arrives as
// 1.25.
void EffectorParams::SetMovement(float v, eEventable* r, bool n) { Change(m_values.movement, v, EV_MOVEMENT, true, -1, r, n); }
void EffectorParams::SetDPS(float v, int kind, eEventable* r, bool n) {
    // An invalid kind changes nothing and sends no event.
    if (ValidKind(kind)) Change(m_values.dps[kind], v, EV_DPS, false, kind, r, n);
}
void EffectorParams::SetDefence(float v, int kind, eEventable* r, bool n) {
    if (ValidKind(kind)) Change(m_values.defence[kind], v, EV_DEFENCE, false, kind, r, n);
}
void EffectorParams::SetFrequencyFactor(float v, eEventable* r, bool n) {
    Change(m_values.frequencyFactor, v, EV_FREQUENCY_FACTOR, true, -1, r, n);
}

void EffectorParams::ResetAll() {
    m_values.ResetValues();
    m_defaults.ResetValues();
}

// The defaults are not reset first, so attributes missing from the node keep their earlier
// default. Copying them over then drops every change made to the current values.
void EffectorParams::LoadFromXml(const TXML::Node& node) {
    ReadBlock(m_defaults, node);
    m_values = m_defaults;
}

void EffectorParams::ReadBlock(StatBlock& block, const TXML::Node& node) {
    ReadAttr(node, "strength", block.strength);
    ReadAttr(node, "agility", block.agility);
    ReadAttr(node, "intellect", block.intellect);
    ReadAttr(node, "stamina", block.stamina);
    ReadAttr(node, "maxHealth", block.maxHealth);
    ReadAttr(node, "maxMana", block.maxMana);
    ReadAttr(node, "movement", block.movement);
    ReadAttr(node, "dps_hth", block.dps[0]);
    ReadAttr(node, "dps_range", block.dps[1]);
    ReadAttr(node, "dps_magic", block.dps[2]);
    ReadAttr(node, "defence_hth", block.defence[0]);
    ReadAttr(node, "defence_range", block.defence[1]);
    ReadAttr(node, "defence_magic", block.defence[2]);
    ReadAttr(node, "frequencyFactor", block.frequencyFactor);
    if (node.HasNode("Distance")) ReadSet(block.distance, node.GetExistingNode("Distance"));
    if (node.HasNode("Angle")) ReadSet(block.angle, node.GetExistingNode("Angle"));
    // The block as a whole is optional, but once it is there its SearchAdventureTask node and both
    // distances are expected.
    if (node.HasNode("AIParams")) {
        const TXML::Node& search = node.GetExistingNode("AIParams").GetExistingNode("SearchAdventureTask");
        block.searchMinDistance = Utility::RequiredAttrFloat(search, "minDistance");
        block.searchMaxDistance = Utility::RequiredAttrFloat(search, "maxDistance");
    }
}

// Distances, angles and the search range are not written, so a loaded object has them only from
// its defaults. The lower-case keys must match those in Load.
void EffectorParams::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    const auto plain = [&](const char* key, float StatBlock::*field) {
        if (Differs(m_values.*field, m_defaults.*field)) writer[key] << m_values.*field << endl;
    };
    plain("strength", &StatBlock::strength);
    plain("agility", &StatBlock::agility);
    plain("intellect", &StatBlock::intellect);
    plain("stamina", &StatBlock::stamina);
    plain("maxhealth", &StatBlock::maxHealth);
    plain("maxmana", &StatBlock::maxMana);
    plain("movement", &StatBlock::movement);
    SaveKinds(writer, "dps", m_values.dps, m_defaults.dps);
    SaveKinds(writer, "defence", m_values.defence, m_defaults.defence);
    plain("frequencyfactor", &StatBlock::frequencyFactor);
}

void EffectorParams::Load(xIo::xSdl::eReader& reader) {
    static const std::pair<const char*, float StatBlock::*> PLAIN[] = {
        {"strength", &StatBlock::strength},   {"agility", &StatBlock::agility},   {"intellect", &StatBlock::intellect},
        {"stamina", &StatBlock::stamina},     {"maxhealth", &StatBlock::maxHealth}, {"maxmana", &StatBlock::maxMana},
        {"movement", &StatBlock::movement},   {"frequencyfactor", &StatBlock::frequencyFactor}};
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        // The item is marked as consumed in advance because the branches below return early; an
        // unknown key falls through to the end, where the mark is taken back.
        item.consumed = 1;
        if (key == "dps") return LoadKinds(reader, "dps", m_values.dps);
        if (key == "defence") return LoadKinds(reader, "defence", m_values.defence);
        for (const auto& [name, field] : PLAIN)
            if (key == name) {
                m_values.*field = Utility::ReadFiniteFloat(reader, name);
                return;
            }
        item.consumed = 0;
    });
}

void EffectorParams::DDA_Handle(eEventable* receiver) {
    // The setter runs only when DDAParamFloat returns true, so an untouched parameter sends no
    // event.
    const auto param = [&](const char* name, float value, auto set) {
        if (Utility::DDAParamFloat(name, &value)) set(Utility::DDAGetFloat());
    };
    param("strength", m_values.strength, [&](float v) { SetStrength(v, receiver, true); });
    param("agility", m_values.agility, [&](float v) { SetAgility(v, receiver, true); });
    param("intellect", m_values.intellect, [&](float v) { SetIntellect(v, receiver, true); });
    param("stamina", m_values.stamina, [&](float v) { SetStamina(v, receiver, true); });
    param("maxHealth", m_values.maxHealth, [&](float v) { SetMaxHealth(v, receiver, true); });
    param("maxMana", m_values.maxMana, [&](float v) { SetMaxMana(v, receiver, true); });
    param("movement", m_values.movement, [&](float v) { SetMovement(v, receiver, true); });
    if (xDda::SublevelBegin("dps")) {
        for (int kind = 0; kind < StatBlock::DAMAGE_KINDS; ++kind)
            param(KIND_NAMES[kind], m_values.dps[kind], [&](float v) { SetDPS(v, kind, receiver, true); });
        // Called only when SublevelBegin returned true, to keep the two paired.
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("defence")) {
        for (int kind = 0; kind < StatBlock::DAMAGE_KINDS; ++kind)
            param(KIND_NAMES[kind], m_values.defence[kind], [&](float v) { SetDefence(v, kind, receiver, true); });
        xDda::SublevelEnd();
    }
    param("frequencyFactor", m_values.frequencyFactor, [&](float v) { SetFrequencyFactor(v, receiver, true); });
}

}  // namespace Game
