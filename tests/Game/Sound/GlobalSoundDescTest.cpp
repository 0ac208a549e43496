// The catalogue of play lists, effects and attack-hit sounds read from the sound folder.
#include "Game/Sound/GlobalSoundDesc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "SoundTestSupport.h"
#include "engine/core/ConsoleCapture.h"
#include "txml/TXMLException.h"

namespace {

using Game::Sound::GlobalSoundDesc;
using Game::Sound::SoundDescParam;

class GlobalSoundDescTest : public SoundTest::SoundFixture {
protected:
    void UseTempRoot() { xAudio::sound_root = "/tsound"; }
};

TEST_F(GlobalSoundDescTest, SampleCatalogueLoadsWithoutComplaint) {
    xConsole::eCapture console;
    GlobalSoundDesc catalogue;
    catalogue.InitLoad();
    EXPECT_EQ(console.Text(), "");
    std::vector<std::string> names;
    catalogue.GetPlayListNames(names);
    // "no_files" has a name but no files: neither listed nor found.
    EXPECT_EQ(names, (std::vector<std::string>{"click", "chest_open", "tavern_ambient", "sword_metal", "tavern_destroyed",
                                               "tavern_construction", "tavern_selected_building", "tavern_selected",
                                               "tavern_people", "tavern_burning_25", "tavern_burning_50", "tavern_burning_75",
                                               "castle_bell", "hero_cry", "caravan_exited", "caravan_arrived", "hero_step_snd"}));
    SoundDescParam param;
    param.name = "kept";
    EXPECT_FALSE(catalogue.GetPlayListParam("no_files", true, param));
    EXPECT_EQ(param.name, "kept");

    ASSERT_TRUE(catalogue.GetPlayListParam("tavern_ambient", true, param));
    EXPECT_EQ(param.name, "interface/click.wav");
    EXPECT_TRUE(param.looped);
    EXPECT_TRUE(param.posi);
    ASSERT_TRUE(catalogue.GetPlayListParam("click", false, param));
    EXPECT_FALSE(param.looped) << "absent flags stay false";
    EXPECT_FALSE(param.posi);

    std::string playList;
    ASSERT_TRUE(catalogue.GetEffectPlayList("buildings/guilds/tavern", playList));
    EXPECT_EQ(playList, "tavern_ambient");
    EXPECT_FALSE(catalogue.GetEffectPlayList("Buildings\\Guilds\\Tavern", playList)) << "keys are stored normalised";

    // 3 attack kinds x 4 materials: 12 keys "<kind><material>".
    EXPECT_EQ(catalogue.AttackHits().size(), 12u);
    ASSERT_TRUE(catalogue.GetAttackHitPlayList(eTag("axe"), eTag("stone"), playList));
    EXPECT_EQ(playList, "axe_stone");
    EXPECT_TRUE(catalogue.AttackHits().count(eTag("swordmetal")));
}

TEST_F(GlobalSoundDescTest, TheFirstPlayListOfANameWinsAndRandomPicksAnyEntry) {
    UseTempRoot();
    Write("snd_playlists.xml", R"(<L><G>
        <P><s_name>hit</s_name><S><s_name>a.wav</s_name></S></P>
        <P><s_name>hit</s_name><S><s_name>b.wav</s_name></S></P>
        <P><s_name>many</s_name><S><s_name>1.wav</s_name></S><S><s_name>2.wav</s_name></S><S><s_name>3.wav</s_name></S></P>
        <P><s_name></s_name><S><s_name>nameless.wav</s_name></S></P>
    </G></L>)");
    GlobalSoundDesc catalogue;
    xConsole::eCapture console;
    catalogue.InitLoad();
    SoundDescParam param;
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(catalogue.GetPlayListParam("hit", true, param));
        EXPECT_EQ(param.name, "a.wav");
        ASSERT_TRUE(catalogue.GetPlayListParam("many", true, param));
        seen.insert(param.name);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(xRnd::synced.Counter(), 0u) << "picks are local";
    std::vector<std::string> names;
    catalogue.GetPlayListNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"hit", "hit", "many"}));
    // The two other files are missing: reported, tables empty.
    EXPECT_NE(console.Text().find("GlobalSoundDesc::InitLoad can't load effect - playlists file \"/tsound/snd_effect.xml\""),
              std::string::npos);
    EXPECT_NE(console.Text().find("GlobalSoundDesc::GetAttackHitMap can't parce playlists file \"/tsound/snd_material_playlists.xml\""),
              std::string::npos);
}

TEST_F(GlobalSoundDescTest, APlayListWithoutANameEndsTheLoadNamingTheFile) {
    UseTempRoot();
    Write("snd_playlists.xml", "<L><G><P><S><s_name>a.wav</s_name></S></P></G></L>");
    GlobalSoundDesc catalogue;
    try {
        catalogue.InitLoad();
        FAIL() << "a nameless play list is malformed shipped data";
    } catch (const TXML::EValueNotFound& error) {
        EXPECT_NE(std::string(error.what()).find("/tsound/snd_playlists.xml"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("GetString"), std::string::npos) << error.what();
    }
}

TEST_F(GlobalSoundDescTest, AnUnreadablePlayListOrEffectsFileIsReportedInOneLineWithWhatIsWrong) {
    // Each case is one file's fault: the Part's line, and on the same line the library's text naming
    // the file and the fault. The attack-hit table is given so that every line is the faulty file's.
    const std::string attackHits = SoundTest::SpreadsheetXml("attack_hit", {{"", "sword"}, {"metal", "s_m"}});
    const std::string playLists = "<L><G><P><s_name>click</s_name><S><s_name>a.wav</s_name></S></P></G></L>";
    const std::string effects = "<E><X><s_effect>loot/chest</s_effect><s_playlist>click</s_playlist></X></E>";
    const std::string playListsLine = "GlobalSoundDesc::InitLoad can't load playlists file \"/tsound/snd_playlists.xml\": ";
    const std::string effectsLine = "GlobalSoundDesc::InitLoad can't load effect - playlists file \"/tsound/snd_effect.xml\": ";
    const struct {
        const char* name;
        const char* playLists;  // null: no such file
        const char* effects;
        const std::string& line;
        const char* fault;
    } cases[] = {
        {"missing play lists", nullptr, effects.c_str(), playListsLine, "/tsound/snd_playlists.xml"},
        {"play lists cut short", "<PlayLists><G><P><s_name>click", effects.c_str(), playListsLine, "incomplete value"},
        {"missing effects", playLists.c_str(), nullptr, effectsLine, "/tsound/snd_effect.xml"},
        {"effects no XML", playLists.c_str(), "effect=playlist", effectsLine, "Root item expected"},
    };
    for (const auto& c : cases) {
        UseTempRoot();
        for (const char* file : {"snd_playlists.xml", "snd_effect.xml"}) std::filesystem::remove(m_folder.Path() / file);
        Write("snd_material_playlists.xml", attackHits);
        if (c.playLists) Write("snd_playlists.xml", c.playLists);
        if (c.effects) Write("snd_effect.xml", c.effects);
        GlobalSoundDesc catalogue;
        xConsole::eCapture console;
        catalogue.InitLoad();
        const auto lines = console.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.name << ": " << console.Text();
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << c.name << ": " << lines[0];
        EXPECT_NE(lines[0].find(c.fault, c.line.size()), std::string::npos) << c.name << ": " << lines[0];
        std::string playList;
        EXPECT_EQ(catalogue.PlayLists().empty(), c.playLists != playLists.c_str()) << c.name;
        EXPECT_EQ(catalogue.GetEffectPlayList("loot/chest", playList), c.effects == effects.c_str()) << c.name;
        EXPECT_EQ(catalogue.AttackHits().size(), 1u) << c.name;
    }
}

TEST_F(GlobalSoundDescTest, ADuplicateAttackHitKeyStopsThereKeepingEarlierKeys) {
    UseTempRoot();
    // "sword"+"wood" and "swordw"+"ood" make the same key.
    Write("snd_material_playlists.xml", SoundTest::SpreadsheetXml("attack_hit", {{"", "sword", "swordw"},
                                                                                 {"metal", "s_m", ""},
                                                                                 {"ood", "s_ood", "dup"},
                                                                                 {"wood", "s_w", "late"}}));
    GlobalSoundDesc catalogue;
    xConsole::eCapture console;
    GlobalSoundDesc::AttackHitMap map;
    catalogue.GetAttackHitMap(map);
    const auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GlobalSoundDesc::GetAttackHitMap can't parce playlists file \"/tsound/snd_material_playlists.xml\"");
    EXPECT_EQ(lines[1], "swordwood already exist!!!");
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(eTag("swordmetal")), "s_m");
    EXPECT_EQ(map.at(eTag("swordwmetal")), "") << "empty cells are empty names";
    EXPECT_FALSE(map.count(eTag("swordwwood")));
}

TEST_F(GlobalSoundDescTest, SoundPathsAreNormalisedBelowTheRoot) {
    const std::pair<std::string, std::string> cases[] = {
        {"/sound", "/sound/snd_effect.xml"}, {"/sound/", "/sound/snd_effect.xml"}, {"/Data\\", "/Data/snd_effect.xml"}};
    for (const auto& [root, expected] : cases) {
        xAudio::sound_root = root;
        EXPECT_EQ(GlobalSoundDesc::SoundPath("\\SND_Effect.xml"), expected) << root;
    }
}

}  // namespace
