#pragma once
// "Link fx": hangs a visual effect (an entity type of the effects folder) on a bone of entities,
// takes it off again, or replaces what hangs there. Effects are spawned at the bone and linked to
// it (spawn manager 3, never saved with the scene: a loaded game has them no more).
//
// The entities, by "type" ("tag" 0 at first, "name" 1 - chosen by raw types -, "script" 2):
//   tag     Tag, Zone, Mode, Fx, Bone        {sc_link_fx_tag "t" "z" <mode> "fx" "bone"}   "T: t; Z: z"
//   name    Entities, Zone, Mode, Fx, Bone   {sc_link_fx_raw "e" "z" <mode> "fx" "bone"}   "R: e; Z: z"
//   script  Mode, Fx, Bone                   {sc_link_fx_script <mode> "fx" "bone"}        "FX: fx"
// Mode: "add" 0 (at first), "remove" 1 (the linked entities named as the effect), "set" 2
// (everything at the bone goes, then as "add"). "Bone" offers "", "head_fx_point", "root". The
// raw variant takes every kingdom's units of the types, then the buildings of the types (each
// building asked its kingdom); a zone id no mission zone has restricts nothing.
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/entity/RawId.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_LinkFxType : int { LINK_FX_TAG = 0, LINK_FX_RAW = 1, LINK_FX_SCRIPT = 2 };
enum SC_LinkFxMode : int { LINK_FX_ADD = 0, LINK_FX_REMOVE = 1, LINK_FX_SET = 2 };

// The name tables, made known when the family registers.
void SetLinkFxNames();

// The "Bone" choices: "", "head_fx_point", "root".
void GetBones(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

// What one run does to each target: the mode, the effect's raw id and the bone asked for.
struct LinkFxRequest {
    int mode = LINK_FX_ADD;
    xEntity::xRaw::eId fx;
    string bone;
};

// The request on one entity: at the named bone, else "head_fx_point", else the root bone; an
// entity without a root bone is reported on the console ("Link FX trigger can not find head_fx or
// root bone") and left alone.
void ApplyLinkFx(xEntity::eEntity* entity, const LinkFxRequest& request);

namespace LinkFxParams {
using Mode = DDATemplatedParam<SC_LinkFxMode, ParamNameGenerated_Modename>;
using Fx = DDATemplatedSelectParam<string, ParamNameGenerated_Fxname, &Utility::GetRawFxList>;
using Bone = DDATemplatedSelectParam<string, ParamNameGenerated_Bonename, &GetBones>;
}  // namespace LinkFxParams

inline constexpr char LINK_FX_TAG_ATOM[] = "sc_link_fx_tag";
inline constexpr char LINK_FX_RAW_ATOM[] = "sc_link_fx_raw";
inline constexpr char LINK_FX_SCRIPT_ATOM[] = "sc_link_fx_script";

class SC_LinkFxTypeTag
    : public SC_Variant<LINK_FX_TAG_ATOM, TriggerParams<EntityParams::Tag, EntityParams::Zone, LinkFxParams::Mode, LinkFxParams::Fx,
                                                        LinkFxParams::Bone>> {
public:
    void Describe(string& label) override;
};

class SC_LinkFxTypeRaw
    : public SC_Variant<LINK_FX_RAW_ATOM, TriggerParams<EntityParams::Entities, EntityParams::Zone, LinkFxParams::Mode,
                                                        LinkFxParams::Fx, LinkFxParams::Bone>> {
public:
    void Describe(string& label) override;
};

class SC_LinkFxTypeScript
    : public SC_Variant<LINK_FX_SCRIPT_ATOM, TriggerParams<LinkFxParams::Mode, LinkFxParams::Fx, LinkFxParams::Bone>> {
public:
    void Describe(string& label) override;
};

class SC_LinkFx : public SC_VariantCommand {
public:
    static constexpr int VARIANT_COUNT = 3;

    SC_LinkFx();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_sc_link_fx_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = LINK_FX_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_link_fx_raw : public xScript::eAtom {
public:
    static constexpr const char* NAME = LINK_FX_RAW_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 5); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_link_fx_script : public xScript::eAtom {
public:
    static constexpr const char* NAME = LINK_FX_SCRIPT_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
