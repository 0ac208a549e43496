/*
 * Turns parameter names into types, so that a template such as DDATemplatedParam can take a name
 * as a template argument and read it through the static Name() without making an object. The
 * structs hold no state and need no include. Since the struct is part of the parameter's type, two
 * int parameters with different name structs are different types. Several texts differ only in the
 * case of a letter or in an ending, so go by the returned text, not the type name, when choosing
 * one.
 */
#pragma once
// The editor names of the items' parameters, one empty type each; the name is also the key the
// mission file stores the value under. Each family brings the names it uses.
namespace Game::TriggerSystem {

struct ParamNameGenerated_Kingdomname {
    static constexpr const char* Name() { return "Kingdom"; }
};
// The final "s" makes this another key than "Kingdom"; swapping the two structs changes the key a
// parameter's value is stored under.
struct ParamNameGenerated_Kingdomsname {
    static constexpr const char* Name() { return "Kingdoms"; }
};
struct ParamNameGenerated_Goldname {
    static constexpr const char* Name() { return "Gold"; }
};
// Capital "Q"; ParamNameGenerated_quest_lowername returns the same word in lower case.
struct ParamNameGenerated_Questname {
    static constexpr const char* Name() { return "Quest"; }
};
// The text is lower case although the type name has a capital. SC_TriggerCompleteParams uses it
// for its string choice from Utility::GetTriggers.
struct ParamNameGenerated_Triggername {
    static constexpr const char* Name() { return "trigger"; }
};
// Lower case, like "trigger" and unlike the four names before that one.
struct ParamNameGenerated_Enabledname {
    static constexpr const char* Name() { return "enabled"; }
};

struct ParamNameGenerated_Modename {
    static constexpr const char* Name() { return "Mode"; }
};
struct ParamNameGenerated_Unitsname {
    static constexpr const char* Name() { return "Units"; }
};
// The spawner fields have "zone" and "zones" as well, so three close spellings exist.
struct ParamNameGenerated_Zonename {
    static constexpr const char* Name() { return "Zone"; }
};
struct ParamNameGenerated_Artefactname {
    static constexpr const char* Name() { return "Artefact"; }
};
struct ParamNameGenerated_Tagname {
    static constexpr const char* Name() { return "Tag"; }
};
struct ParamNameGenerated_Namename {
    static constexpr const char* Name() { return "Name"; }
};
struct ParamNameGenerated_Entitiesname {
    static constexpr const char* Name() { return "Entities"; }
};
// SpawnFieldCount returns "count"; this one has the capital.
struct ParamNameGenerated_Countname {
    static constexpr const char* Name() { return "Count"; }
};
struct ParamNameGenerated_Firstname {
    static constexpr const char* Name() { return "First"; }
};
struct ParamNameGenerated_Secondname {
    static constexpr const char* Name() { return "Second"; }
};
struct ParamNameGenerated_Relationname {
    static constexpr const char* Name() { return "Relation"; }
};
// The underscore and the small "r" belong to the key text, not just to the type name.
struct ParamNameGenerated_Min_radiusname {
    static constexpr const char* Name() { return "Min_radius"; }
};
struct ParamNameGenerated_Max_radiusname {
    static constexpr const char* Name() { return "Max_radius"; }
};
struct ParamNameGenerated_Fxname {
    static constexpr const char* Name() { return "Fx"; }
};
struct ParamNameGenerated_Bonename {
    static constexpr const char* Name() { return "Bone"; }
};

struct ParamNameGenerated_Upgradename {
    static constexpr const char* Name() { return "Upgrade"; }
};
struct ParamNameGenerated_Levelname {
    static constexpr const char* Name() { return "Level"; }
};
// BuildingExistParams::Operation joins this name to the list from Utility::GetBoolOperations and
// to the starting value "==" from Equals.
struct ParamNameGenerated_Operationname {
    static constexpr const char* Name() { return "Operation"; }
};
struct ParamNameGenerated_Valuename {
    static constexpr const char* Name() { return "Value"; }
};
struct ParamNameGenerated_Unitname {
    static constexpr const char* Name() { return "Unit"; }
};
struct ParamNameGenerated_Buildingname {
    static constexpr const char* Name() { return "Building"; }
};
struct ParamNameGenerated_Healthname {
    static constexpr const char* Name() { return "Health"; }
};
struct ParamNameGenerated_Flag_typename {
    static constexpr const char* Name() { return "Flag_type"; }
};
struct ParamNameGenerated_Costname {
    static constexpr const char* Name() { return "Cost"; }
};

// "Attacker_tag" and "Attacking_tag" below are separate keys, as are the two "_raw" names; only
// the ending of the first word tells them apart.
struct ParamNameGenerated_Attacker_tagname {
    static constexpr const char* Name() { return "Attacker_tag"; }
};
struct ParamNameGenerated_Attacker_rawname {
    static constexpr const char* Name() { return "Attacker_raw"; }
};
// Only the "Attacking" names have a kingdom and a zone; the "Attacker" names stop at tag and raw.
struct ParamNameGenerated_Attacking_kingdomname {
    static constexpr const char* Name() { return "Attacking_kingdom"; }
};
struct ParamNameGenerated_Attacking_tagname {
    static constexpr const char* Name() { return "Attacking_tag"; }
};
struct ParamNameGenerated_Attacking_rawname {
    static constexpr const char* Name() { return "Attacking_raw"; }
};
struct ParamNameGenerated_Attacking_zonename {
    static constexpr const char* Name() { return "Attacking_zone"; }
};
struct ParamNameGenerated_Pathname {
    static constexpr const char* Name() { return "Path"; }
};
struct ParamNameGenerated_New_kingdomname {
    static constexpr const char* Name() { return "New_kingdom"; }
};
// Written as one word, without the underscores of names such as "Min_radius". ST_Random pairs it
// with an int that is the top of the draw: 99 allows 0 to 99.
struct ParamNameGenerated_MaxRndValuename {
    static constexpr const char* Name() { return "MaxRndValue"; }
};
struct ParamNameGenerated_Taskname {
    static constexpr const char* Name() { return "Task"; }
};
struct ParamNameGenerated_Spellname {
    static constexpr const char* Name() { return "Spell"; }
};
// Returns "quest" where ParamNameGenerated_Questname returns "Quest"; a mix-up still compiles, as
// both types have the same shape.
struct ParamNameGenerated_quest_lowername {
    static constexpr const char* Name() { return "quest"; }
};
// ParamNameGenerated_Statename, further down, returns "State". Here even the type names differ
// only in one letter's case.
struct ParamNameGenerated_statename {
    static constexpr const char* Name() { return "state"; }
};
struct ParamNameGenerated_Inventionname {
    static constexpr const char* Name() { return "Invention"; }
};
struct ParamNameGenerated_Rawname {
    static constexpr const char* Name() { return "Raw"; }
};
struct ParamNameGenerated_Perkname {
    static constexpr const char* Name() { return "Perk"; }
};
// "Protector" and "Protected" are two sets of names: this one has tag and raw, the other also
// kingdom and zone.
struct ParamNameGenerated_Protector_tagname {
    static constexpr const char* Name() { return "Protector_tag"; }
};
struct ParamNameGenerated_Protector_rawname {
    static constexpr const char* Name() { return "Protector_raw"; }
};
// A third stem, "Protect", used for the radius alone.
struct ParamNameGenerated_Protect_radiusname {
    static constexpr const char* Name() { return "Protect_radius"; }
};
struct ParamNameGenerated_Protected_kingdomname {
    static constexpr const char* Name() { return "Protected_kingdom"; }
};
struct ParamNameGenerated_Protected_tagname {
    static constexpr const char* Name() { return "Protected_tag"; }
};
struct ParamNameGenerated_Protected_rawname {
    static constexpr const char* Name() { return "Protected_raw"; }
};
struct ParamNameGenerated_Protected_zonename {
    static constexpr const char* Name() { return "Protected_zone"; }
};
// This text is also the tail of "In_Logovo_tag" and "Out_Logovo_tag", so a plain text search for
// it finds all three.
struct ParamNameGenerated_Logovo_tagname {
    static constexpr const char* Name() { return "Logovo_tag"; }
};
struct ParamNameGenerated_In_Logovo_tagname {
    static constexpr const char* Name() { return "In_Logovo_tag"; }
};
struct ParamNameGenerated_Out_Logovo_tagname {
    static constexpr const char* Name() { return "Out_Logovo_tag"; }
};

struct ParamNameGenerated_Spawn_progname {
    static constexpr const char* Name() { return "Spawn_prog"; }
};
struct ParamNameGenerated_Logovoname {
    static constexpr const char* Name() { return "Logovo"; }
};
// The capital "S" separates this key from the "state" of ParamNameGenerated_statename.
struct ParamNameGenerated_Statename {
    static constexpr const char* Name() { return "State"; }
};
struct ParamNameGenerated_Actionname {
    static constexpr const char* Name() { return "Action"; }
};

// The spawner commands' fields ("Spawn").
struct SpawnFieldCount {
    // The names in this group are all lower case. Six of them, such as this one, have a twin above
    // that differs only in its capital, so a struct from the other group would change the key.
    static constexpr const char* Name() { return "count"; }
};
struct SpawnFieldEntities {
    static constexpr const char* Name() { return "entities"; }
};
struct SpawnFieldTag {
    static constexpr const char* Name() { return "tag"; }
};
struct SpawnFieldZone {
    static constexpr const char* Name() { return "zone"; }
};
// A key apart from "zone", with no capitalised twin above.
struct SpawnFieldZones {
    static constexpr const char* Name() { return "zones"; }
};
struct SpawnFieldFx {
    static constexpr const char* Name() { return "fx"; }
};
struct SpawnFieldNationality {
    static constexpr const char* Name() { return "nationality"; }
};
// The text is "lair", while the structs above use "Logovo"; the two are different keys.
struct SpawnFieldLair {
    static constexpr const char* Name() { return "lair"; }
};
struct SpawnFieldDelay {
    static constexpr const char* Name() { return "delay"; }
};
// ParamNameGenerated_Buildingname returns "Building"; this lower-case form belongs to the spawner
// fields.
struct SpawnFieldBuilding {
    static constexpr const char* Name() { return "building"; }
};

}  // namespace Game::TriggerSystem
