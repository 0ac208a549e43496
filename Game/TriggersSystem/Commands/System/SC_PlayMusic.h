#pragma once
// "Play music": sets the main music of the mission on the music object's "main_music" channel,
// by "type" ("action" 0 at first, "fallback" 1), and completes at once:
//   action    Music, Fade_in, Fade_out, Tag       {sc_play_action_music "m" <in> <out> "tag"}
//             one song with its fade times; the same song with fades within 0.00001 is ignored
//   fallback  Music (several), Pause_min, Pause_max, Tag
//             {sc_play_fallback_music "m1 m2" <min> <max> "tag"}
//             a play list of up to 7 songs with random pauses between them; the same songs in the
//             same order with pauses within 0.00001 are ignored. A list of more than 7 songs keeps
//             the first 7 and warns.
// The tree label is the type's name alone. Songs are named as MusicSongKey.h says; the tag travels
// with the request and plays no part.
//
// "Play ambient" (atom "sc_play_ambient_music"): the song of the "ambience" channel, a one-song
// list without pauses. Page "ambient"; script text {sc_play_ambient_music "<ambient>"}; tree
// label "A:<ambient>".
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_PlayMusicType : int { MUSIC_ACTION = 0, MUSIC_FALLBACK = 1 };

// The "type" names, made known when the family registers.
void SetPlayMusicNames();

struct ParamNameGenerated_Musicname {
    static constexpr const char* Name() { return "Music"; }
};
struct ParamNameGenerated_Fade_inname {
    static constexpr const char* Name() { return "Fade_in"; }
};
struct ParamNameGenerated_Fade_outname {
    static constexpr const char* Name() { return "Fade_out"; }
};
struct ParamNameGenerated_Pause_minname {
    static constexpr const char* Name() { return "Pause_min"; }
};
struct ParamNameGenerated_Pause_maxname {
    static constexpr const char* Name() { return "Pause_max"; }
};

namespace MusicParams {
using Music = DDATemplatedSelectParam<string, ParamNameGenerated_Musicname, &Utility::GetMusicTracks>;
using MusicList = DDATemplatedSetParam<string, ParamNameGenerated_Musicname, &Utility::GetMusicTracks>;
using FadeIn = DDATemplatedParam<float, ParamNameGenerated_Fade_inname>;
using FadeOut = DDATemplatedParam<float, ParamNameGenerated_Fade_outname>;
using PauseMin = DDATemplatedParam<float, ParamNameGenerated_Pause_minname>;
using PauseMax = DDATemplatedParam<float, ParamNameGenerated_Pause_maxname>;
using Tag = DDATemplatedParam<string, ParamNameGenerated_Tagname>;
}  // namespace MusicParams

inline constexpr char ACTION_MUSIC_ATOM[] = "sc_play_action_music";
inline constexpr char FALLBACK_MUSIC_ATOM[] = "sc_play_fallback_music";

class SC_Play_ActionMusic_Params
    : public SC_Variant<ACTION_MUSIC_ATOM, TriggerParams<MusicParams::Music, MusicParams::FadeIn, MusicParams::FadeOut, MusicParams::Tag>> {};

class SC_Play_FallbackMusic_Params
    : public SC_Variant<FALLBACK_MUSIC_ATOM,
                        TriggerParams<MusicParams::MusicList, MusicParams::PauseMin, MusicParams::PauseMax, MusicParams::Tag>> {};

class SC_PlayMusic : public SC_VariantCommand {
public:
    static constexpr int VARIANT_COUNT = 2;

    SC_PlayMusic();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    string DDA_Export() const override;
};

class SC_PlayAmbient : public SC_Item<xHelper::eScriptCommand> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string CommandName() const override { return "sc_play_ambient_music"; }
    void OnStore(xHelper::eCompiler& compiler) override;
    string DDA_Export() const override { return "A:" + m_ambient; }

    string& Ambient() { return m_ambient; }

protected:
    void HandleFields() override;

private:
    string m_ambient;
};

class eAtom_sc_play_action_music : public xScript::eAtom {
public:
    static constexpr const char* NAME = ACTION_MUSIC_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_play_fallback_music : public xScript::eAtom {
public:
    static constexpr const char* NAME = FALLBACK_MUSIC_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_play_ambient_music : public xScript::eAtom {
public:
    static constexpr const char* NAME = "sc_play_ambient_music";
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
