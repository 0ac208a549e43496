// "Play music" and "Play ambient": the songs their atoms hand to the music object's channels (a
// music argument in any spelling names one song), a request equal to the playing one ignored,
// play lists of 0 and 7 songs in order and a longer one cut to 7 with a warning, and the items'
// script texts and labels.
#include <gtest/gtest.h>

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/MusicFixture.h"
#include "Game/TriggersSystem/Commands/System/MusicSongKey.h"
#include "Game/TriggersSystem/Commands/System/SC_PlayMusic.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/Service.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace {

using namespace Game::TriggerSystem;
using Game::Sound::CHANNEL_AMBIENCE;
using Game::Sound::CHANNEL_MAIN;

// Evaluates script calls on the spot and reads the outcome off the fixture's music channels.
// Script() loads one call from text through the shared script base, so the registrations in
// SetUp() must come first; what the call did shows in the channel's current song, fades, pauses
// and song slots. Compiled() covers the other direction, from an editor item to the script text it
// stores. Where a test needs a song to be under way, it lets the fixture run for a moment before
// the next request.
class MusicCommandsTest : public SoundTest::MusicFixture {
protected:
    void SetUp() override {
        MusicFixture::SetUp();
        xScript::RegisterScript();
        Game::RegisterTriggersSystem();
    }
    // StaticBase() outlives a single test, so it is reset and given the plain script registrations
    // again; otherwise what SetUp() added would stay for whichever test runs next.
    void TearDown() override {
        xScript::StaticBase().Reset();
        xScript::RegisterScript();
        MusicFixture::TearDown();
    }
    // The value of the call is dropped, as the tests look at its effects only. The atom is
    // destroyed on return, so nothing checked afterwards can lean on it.
    static void Script(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
        xDda::eValue result;
        xScript::Evaluate(*atom, result);
    }
    static std::string Compiled(xHelper::eScriptCommand& item) {
        xHelper::eCompiler compiler;
        item.Store(compiler);
        return compiler.Text();
    }
    // The channel's song list (slots 1 and up) as texts.
    std::vector<std::string> ListOf(const char* channel) {
        // Slot 0 holds the single song and is skipped. An empty tag is written as "" without
        // calling str() on it, so a list of one empty slot gives {""} and not {}.
        std::vector<std::string> songs;
        const auto& slots = Channel(channel).songs;
        for (int i = 1; i < slots.Size(); ++i) songs.push_back(slots[i].empty() ? "" : slots[i].str());
        return songs;
    }
};

TEST_F(MusicCommandsTest, AMusicArgumentInAnySpellingNamesOneSong) {
    // The first spelling reaches the code as Music\Main_Theme: the backslash becomes a slash,
    // capitals become small and a leading slash is added. An extension is dropped, a bare name
    // gets /music/ in front, and a subfolder such as voice stays.
    const struct {
        const char* music;
        const char* song;
    } cases[] = {{"Music\\Main_Theme", "/music/main_theme"},
                 {"/music/main_theme.mp3", "/music/main_theme"},
                 {"main_theme", "/music/main_theme"},
                 {"music/voice/Hello.OGG", "/music/voice/hello"},
                 {"", ""}};
    for (const auto& c : cases) {
        const eTag song = MusicSongKey(c.music);
        EXPECT_EQ(song.empty() ? "" : song.str(), c.song) << c.music;
    }
}

TEST_F(MusicCommandsTest, AnEqualActionRequestIsIgnoredAnotherFadeRestarts) {
    Script(R"({sc_play_action_music "Music\Main_Theme" 1.0 2.0 "t"})");
    // The later requests are judged against a playing song, so this one gets time to start first.
    Run(0.2f);
    ASSERT_EQ(Channel(CHANNEL_MAIN).CurrentSong(), eTag("/music/main_theme"));
    ASSERT_TRUE(Channel(CHANNEL_MAIN).IsPlaying());
    EXPECT_EQ(Channel(CHANNEL_MAIN).fadein, 1.0f);
    EXPECT_EQ(Channel(CHANNEL_MAIN).fadeout, 2.0f);
    // An unchanged handle shows that the track went on; a restart with the same song would leave
    // the other checks satisfied.
    const int handle = TrackHandle(CHANNEL_MAIN);
    // A fade-in of 1.000001 against 1.0 counts as equal, and neither the other spelling nor the
    // other tag makes the request a new one.
    Script(R"({sc_play_action_music "music/main_theme" 1.000001 2.0 "another tag"})");
    EXPECT_EQ(TrackHandle(CHANNEL_MAIN), handle) << "the same song and fades: ignored";
    EXPECT_TRUE(Channel(CHANNEL_MAIN).IsPlaying());
    // Only the fade-in differs, 0.5 against 1.0. No Run() follows, so the channel is seen in the
    // middle of the change, not yet playing.
    Script(R"({sc_play_action_music "main_theme" 0.5 2.0 "t"})");
    EXPECT_FALSE(Channel(CHANNEL_MAIN).IsPlaying()) << "another fade-in: the song changes again";
    EXPECT_EQ(Channel(CHANNEL_MAIN).fadein, 0.5f);
}

TEST_F(MusicCommandsTest, FallbackListsKeepTheirOrderUpToSevenSongs) {
    // Opened before the first list, so that the later checks prove the short lists silent and the
    // long one warned about once.
    xDebug::eCapture reports;
    Script(R"({sc_play_fallback_music "" 1.0 3.0 ""})");
    EXPECT_EQ(ListOf(CHANNEL_MAIN), (std::vector<std::string>{""})) << "no songs: one empty slot";
    EXPECT_EQ(Channel(CHANNEL_MAIN).pausemin, 1.0f);
    EXPECT_EQ(Channel(CHANNEL_MAIN).pausemax, 3.0f);
    // Six pieces split at blanks: B loses its capital, and c\D becomes /c/d because a piece with
    // its own folder gets no /music/ in front.
    Script(R"({sc_play_fallback_music "a B c\D e f g" 0.0 0.0 ""})");
    std::vector<std::string> expected{"/music/a", "/music/b", "/c/d", "/music/e", "/music/f", "/music/g"};
    EXPECT_EQ(ListOf(CHANNEL_MAIN), expected) << "a piece with a folder names that folder";
    Script(R"({sc_play_fallback_music "a b c d e f g" 0.0 0.0 ""})");
    expected = {"/music/a", "/music/b", "/music/c", "/music/d", "/music/e", "/music/f", "/music/g"};
    EXPECT_EQ(ListOf(CHANNEL_MAIN), expected) << "seven fit beside the single song";
    EXPECT_TRUE(reports.Texts().empty());
    // The list begins with h, so the result tells which end is cut: g, the eighth, is dropped and
    // h keeps the first place.
    Script(R"({sc_play_fallback_music "h a b c d e f g" 0.0 0.0 ""})");
    expected = {"/music/h", "/music/a", "/music/b", "/music/c", "/music/d", "/music/e", "/music/f"};
    EXPECT_EQ(ListOf(CHANNEL_MAIN), expected) << "the first seven";
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "sc_play_fallback_music: a play list holds at most 7 songs; the first 7 of 8 are played");
}

TEST_F(MusicCommandsTest, TheAmbientSongGoesToTheAmbienceChannel) {
    Script(R"({sc_play_ambient_music "Tavern"})");
    EXPECT_EQ(ListOf(CHANNEL_AMBIENCE), (std::vector<std::string>{"/music/tavern"}));
    EXPECT_EQ(Channel(CHANNEL_AMBIENCE).pausemax, 0.0f);
}

TEST_F(MusicCommandsTest, ScriptTextsAndLabels) {
    SC_PlayMusic music;
    EXPECT_EQ(Compiled(music), R"({sc_play_action_music "" 0.0 0.0 ""})");
    EXPECT_EQ(music.DDA_Export(), "action");
    // The page's type picks the atom, and its two pauses take the places of the fades. The songs
    // go into the text as written, .mp3 included; they are not shortened to song keys at this
    // stage.
    auto reader = xIo::xSdl::eReader::FromText(
        R"({properties {type "fallback"} {music "/music/a.mp3 /music/b.mp3"} {pause_min 1.5} {pause_max 2.0} {tag "x"}})", "mission");
    xDda::xService::Load(music, reader);
    EXPECT_EQ(Compiled(music), R"({sc_play_fallback_music "/music/a.mp3 /music/b.mp3" 1.5 2.0 "x"})");
    EXPECT_EQ(music.DDA_Export(), "fallback") << "whatever the parameters";
    SC_PlayAmbient ambient;
    ambient.Ambient() = "/music/tavern.mp3";
    EXPECT_EQ(Compiled(ambient), R"({sc_play_ambient_music "/music/tavern.mp3"})");
    EXPECT_EQ(ambient.DDA_Export(), "A:/music/tavern.mp3");
}

}  // namespace
