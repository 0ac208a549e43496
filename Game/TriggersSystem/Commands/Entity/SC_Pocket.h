#pragma once
// "Pocket": sends units home through a pocket (PocketMover): each goes to the nearest building of
// In_Logovo_tag with a home that is not its enemy's, coming by the door of an exit drawn among
// the entities of Out_Logovo_tag that have a home.
//
// The units, by "type" ("raw" 0, "tag" 1 at first, "name" 2):
//   raw   Units, Zone, Kingdom, In_Logovo_tag, Out_Logovo_tag  {sc_pocket_zone "u v" "z" "k" "in" "out"}  "U: u v; Z: z; K: k; L: in"
//   tag   Tag, In_Logovo_tag, Out_Logovo_tag                   {sc_pocket_tag "t" "in" "out"}            "T: t; L: in"
//   name  Name, In_Logovo_tag, Out_Logovo_tag                  {sc_pocket_name "n" "in" "out"}           "N: n; L: in"
// "raw" takes, type by type, the units of the kingdom (of every kingdom when it is empty) inside
// the zone (anywhere when no mission zone has that id); tag and name take their units anywhere.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_PocketType : int { POCKET_RAW = 0, POCKET_TAG = 1, POCKET_NAME = 2 };

// The name table, made known when the family registers.
void SetPocketNames();

namespace PocketParams {
using InTag = DDATemplatedSelectParam<string, ParamNameGenerated_In_Logovo_tagname, &Game::GetTags>;
using OutTag = DDATemplatedSelectParam<string, ParamNameGenerated_Out_Logovo_tagname, &Game::GetTags>;
}  // namespace PocketParams

inline constexpr char POCKET_RAW_ATOM[] = "sc_pocket_zone";
inline constexpr char POCKET_TAG_ATOM[] = "sc_pocket_tag";
inline constexpr char POCKET_NAME_ATOM[] = "sc_pocket_name";

class SC_PocketTypeClass : public SC_Variant<POCKET_RAW_ATOM, TriggerParams<EntityParams::Units, EntityParams::Zone, EntityParams::Kingdom,
                                                                            PocketParams::InTag, PocketParams::OutTag>> {
public:
    void Describe(string& label) override;
};

class SC_PocketTypeTag : public SC_Variant<POCKET_TAG_ATOM, TriggerParams<EntityParams::Tag, PocketParams::InTag, PocketParams::OutTag>> {
public:
    void Describe(string& label) override;
};

class SC_PocketTypeName : public SC_Variant<POCKET_NAME_ATOM, TriggerParams<EntityParams::Name, PocketParams::InTag, PocketParams::OutTag>> {
public:
    void Describe(string& label) override;
};

class SC_Pocket : public SC_VariantCommand {
public:
    SC_Pocket();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_pocket_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = POCKET_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_pocket_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = POCKET_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_pocket_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = POCKET_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
