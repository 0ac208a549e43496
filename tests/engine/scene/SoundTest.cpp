// Scene sounds: handles, the scripted length in scene time, looped sounds, entity sounds, names
// that are missing or refused, names without an extension, channel volumes, and the end of the scene.
#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/scene/Sound.h"
#include "SceneTestSupport.h"

namespace {

namespace xSound = xScene::xSound;

class SoundTest : public SceneTest::SceneFixture {
protected:
    // A fixed length of 1000 ms makes the end of a sound depend only on the quants a test runs. It
    // is set after the load, when the scene exists.
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Load("single_missions/sample"));
        xSound::SetScriptedLength(1000);
    }
};

constexpr const char* kClick = "/sound/interface/click.wav";

TEST_F(SoundTest, ASoundPlaysItsScriptedTimeALoopedOneUntilStopped) {
    const int once = xSound::Start(kClick, false);
    const int looped = xSound::Start(kClick, Vec3{1, 2, 3}, true);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 2);
    xScene::eScene& scene = *xScene::eScene::the;
    for (int i = 0; i < 62; ++i) scene.Quant(16);  // 992 ms
    EXPECT_TRUE(xSound::IsPlaying(once));
    // The 63rd quant brings the scene time to 63 * 16 = 1008 ms, the first step past the 1000 ms
    // length.
    scene.Quant(16);
    EXPECT_FALSE(xSound::IsPlaying(once)) << "1000 ms of scene time have passed";
    EXPECT_TRUE(xSound::IsPlaying(looped));
    EXPECT_TRUE(xSound::UpdatePosition(looped, {4, 5, 6}));
    EXPECT_EQ(xSound::eSceneSound::Get()->Find(looped)->position, (Vec3{4, 5, 6}));
    // A sound that has run out can no longer be moved, and one already stopped cannot be stopped
    // again; both calls answer false.
    EXPECT_FALSE(xSound::UpdatePosition(once, {0, 0, 0}));
    EXPECT_TRUE(xSound::Stop(looped, true));
    EXPECT_FALSE(xSound::IsPlaying(looped));
    EXPECT_FALSE(xSound::Stop(looped, true));
    // Handles 1 and 2 are both finished by now, yet the next one is 3, so an old handle can't come
    // to mean a newer sound.
    EXPECT_EQ(xSound::Start(kClick, false), 3) << "handles are never given twice";
}

TEST_F(SoundTest, ASoundOnAnEntityFollowsIt) {
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    // The sound starts at the origin and the hero is moved afterwards, so the position checked
    // below can only have come from the entity. Looping keeps the record alive for the check.
    const int handle = xSound::Start(kClick, Vec3{0, 0, 0}, true, hero);
    const Vec3 there{10, 11, 0};
    hero->SetPlacement(&there, nullptr);
    xScene::eScene::the->Quant(16);
    EXPECT_EQ(xSound::eSceneSound::Get()->Find(handle)->position, there);
}

TEST_F(SoundTest, MissingOrRefusedNamesAnswerMinusOneWithAWarning) {
    // In the last name the only dot is in the directory part, so it does not count as an extension
    // of the file.
    for (const char* name : {"/sound/no_such.wav", "/sound/../etc/passwd", "c:/windows/ding.wav", "", "/sound/no_such",
                             "/sound/interface/click.ogg", "/sound/interface.dir/click"}) {
        // A new capture for each name, so the count of one report holds for that name alone.
        xDebug::eCapture capture;
        EXPECT_EQ(xSound::Start(name, false), -1) << name;
        ASSERT_EQ(capture.Reports().size(), 1u) << name;
        EXPECT_NE(capture.Texts()[0].find("not found"), std::string::npos);
    }
    // A refused start leaves no record behind.
    EXPECT_TRUE(xSound::eSceneSound::Get()->Sounds().empty());
}

TEST_F(SoundTest, ANameWithoutAnExtensionPlaysItsWav) {
    const int handle = xSound::Start("/sound/interface/click", false);
    ASSERT_NE(handle, -1);
    EXPECT_EQ(xSound::eSceneSound::Get()->Find(handle)->name, kClick) << "the record keeps the file played";
}

TEST_F(SoundTest, ChannelVolumesAndTheSceneEnd) {
    xSound::eSceneSound* sound = xSound::eSceneSound::Get();
    // A channel whose volume was never set answers 1, and setting "voice" leaves "sfx" at that
    // default.
    EXPECT_EQ(sound->Volume(eTag("voice")), 1.0f);
    xSound::SetVolume(eTag("voice"), 0.25f);
    EXPECT_EQ(sound->Volume(eTag("voice")), 0.25f);
    EXPECT_EQ(sound->Volume(eTag("sfx")), 1.0f);
    // The sound is looped, so only the closing of the scene can have ended it. The pointer taken
    // above belongs to that scene and is not used after Close.
    const int handle = xSound::Start(kClick, true);
    xScene::Close();
    EXPECT_FALSE(xSound::IsPlaying(handle)) << "no scene, no sound";
    EXPECT_EQ(xSound::Start(kClick, false), -1);
}

}  // namespace
