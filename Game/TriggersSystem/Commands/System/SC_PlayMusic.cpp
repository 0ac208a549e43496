/*
 * Turns the music commands into requests to the sound entry points. SC_PlayMusic offers two
 * variants, one song with fades or a play list with pauses, while SC_PlayAmbient has a single
 * field. Each atom reads its arguments, converts track names with MusicSongKey and makes one sound
 * call, without ever holding the script.
 */
#include "Game/TriggersSystem/Commands/System/SC_PlayMusic.h"

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/TriggersSystem/Commands/System/MusicSongKey.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must match SC_PlayMusicType, which also keys the variants; the null name ends the
// table.
const xEnumWithNames::ePair PLAY_MUSIC_TYPES[] = {{"action", 0}, {"fallback", 1}, {nullptr, 0}};

}  // namespace

void SetPlayMusicNames() { xEnumWithNames::eTable<SC_PlayMusicType>::Set(PLAY_MUSIC_TYPES); }

SC_PlayMusic::SC_PlayMusic() : SC_VariantCommand(xEnumWithNames::eTable<SC_PlayMusicType>::Get(), MUSIC_ACTION) {
    Variants().Add(MUSIC_ACTION, std::make_unique<SC_Play_ActionMusic_Params>());
    Variants().Add(MUSIC_FALLBACK, std::make_unique<SC_Play_FallbackMusic_Params>());
}

SC_PlayMusic::eInfo& SC_PlayMusic::Info() {
    static eInfo info("Play music", []() -> xHelper::eScriptCommand* { return new SC_PlayMusic; });
    return info;
}

string SC_PlayMusic::DDA_Export() const {
    const char* name = xEnumWithNames::eTable<SC_PlayMusicType>::NameOf(Variants().Selector());
    // NameOf can yield null for a selector without a name, and a string must not be built from a
    // null pointer.
    return name ? name : "";
}

SC_PlayAmbient::eInfo& SC_PlayAmbient::Info() {
    static eInfo info("Play ambient", []() -> xHelper::eScriptCommand* { return new SC_PlayAmbient; });
    return info;
}

void SC_PlayAmbient::HandleFields() {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &Utility::GetMusicTracks;
    Utility::ExchangeScriptText("ambient", m_ambient, info);
}

void SC_PlayAmbient::OnStore(xHelper::eCompiler& compiler) { StoreQuotedParam(compiler, m_ambient); }

int eAtom_sc_play_action_music::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string music, tag;
    Sound::MusicDesc song;
    // The fades are read straight into the request. The tag is read only because the script text
    // carries four arguments; song.tag below comes from the music name instead.
    if (!ReadScriptArguments(args, music, song.fadein, song.fadeout, tag)) return 0;
    song.tag = MusicSongKey(music);
    Sound::PlayDefault(song);
    return 0;
}

int eAtom_sc_play_fallback_music::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string music, tag;
    Sound::MusicList list;
    if (!ReadScriptArguments(args, music, list.pausemin, list.pausemax, tag)) return 0;
    const std::vector<string> pieces = SplitScriptList(music);
    // Only warns; the loop below does the cutting. Both use MAX_SONGS, so the message and the
    // result agree.
    if (pieces.size() > static_cast<std::size_t>(Sound::MusicList::MAX_SONGS))
        xDebug::Warning(0, "TriggersSystem/Commands/System/SC_PlayMusic.cpp", __LINE__,
                        format("%1%: a play list holds at most %2% songs; the first %2% of %3% are played", Name(),
                               Sound::MusicList::MAX_SONGS, pieces.size()));
    for (const string& piece : pieces) {
        // Keeps the write below inside the songs array: with 9 pieces and a limit of 7, the eighth
        // pass stops here and the last two names are dropped.
        if (list.count == Sound::MusicList::MAX_SONGS) break;
        list.songs[list.count++] = MusicSongKey(piece);
    }
    Sound::PlayMainMusicList(list);
    return 0;
}

int eAtom_sc_play_ambient_music::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string music;
    if (!ReadScriptArguments(args, music)) return 0;
    const eTag song = MusicSongKey(music);
    // An empty key is passed on as an empty string, so PlayAmbience is called in either case.
    Sound::PlayAmbience(song.empty() ? string() : song.str());
    return 0;
}

}  // namespace Game::TriggerSystem
