// Sound descriptions, the scene-valid flag, the instant sounds' owner and the audibility rule.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Sound/Audibility.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SceneValidListener.h"
#include "Game/Sound/SceneValidListenerInstantSnd.h"
#include "Game/Sound/SoundDesc.h"
#include "SceneSoundFixture.h"
#include "support/SdlRoundTrip.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneEvents.h"

namespace {

using namespace Game::Sound;

class SceneListenersTest : public SoundTest::SceneSoundFixture {
protected:
    void SetUp() override {
        SceneSoundFixture::SetUp();
        catalogue.InitLoad();
    }
    GlobalSoundDesc catalogue;
};

TEST_F(SceneListenersTest, TheSceneValidFlagFollowsTheScene) {
    EXPECT_FALSE(SoundSceneInvalid) << "the load sent 13056";
    eEvent(xScene::EV_SCENE_CLOSING).Send();
    EXPECT_TRUE(SoundSceneInvalid);
    eEvent(xScene::EV_SCENE_STARTED).Send();
    EXPECT_FALSE(SoundSceneInvalid);
    xScene::Close();
    EXPECT_TRUE(SoundSceneInvalid);
    eEvent(xScene::EV_SCENE_STARTED).Send();
    EXPECT_TRUE(SoundSceneInvalid) << "no listener without a scene";
}

TEST_F(SceneListenersTest, ATemplateReplacesTheNameWithAnEntryOfItsPlayList) {
    SoundDesc desc(&catalogue);
    desc.Param().name = "other.wav";
    desc.SetTemplate("tavern_ambient");
    desc.Play(Vec3{1, 2, 3}, false);
    EXPECT_EQ(desc.Param().name, "interface/click.wav");
    ASSERT_TRUE(desc.IsPlaying());
    const auto* record = SceneSound().Find(desc.Param().handle);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->positioned && record->looped);
    std::string text;
    desc.GetDebugText(text);
    EXPECT_EQ(text, "[tavern_ambient]interface/click.wav [looped 3D active]");

    SoundDesc unknown(&catalogue);
    unknown.Param().name = "x.wav";
    unknown.SetTemplate("nothing");
    unknown.Play(Vec3{}, false);
    EXPECT_EQ(unknown.Param().name, "");
    EXPECT_FALSE(unknown.IsPlaying());
}

TEST_F(SceneListenersTest, ALoopedSoundOutlivesItsDescriptionUntilTheSceneCloses) {
    int handle = -1;
    {
        SoundDesc desc(&catalogue);
        desc.SetTemplate("tavern_ambient");
        desc.Play(Vec3{}, false);
        handle = desc.Param().handle;
    }
    auto* instant = SceneValidListenerInstantSnd::Get();
    ASSERT_NE(instant, nullptr);
    EXPECT_EQ(instant->Handles(), std::vector<int>{handle});
    EXPECT_TRUE(xScene::xSound::IsPlaying(handle));
    xScene::Close();
    LoadEmptyScene();
    EXPECT_FALSE(xScene::xSound::IsPlaying(handle));
}

TEST_F(SceneListenersTest, InstantSoundsAreSweptAtMostEvery566Milliseconds) {
    xScene::xSound::SetScriptedLength(300);
    xScene::eScene& scene = *xScene::eScene::the;
    SoundDesc desc(&catalogue);
    desc.SetTemplate("chest_open");
    desc.Play(Vec3{}, true);
    EXPECT_EQ(desc.Param().handle, -1) << "the instant list owns it";
    auto* instant = SceneValidListenerInstantSnd::Get();
    ASSERT_EQ(instant->Handles().size(), 1u);
    scene.Quant(200);  // the first sweep falls due at once; the sound still plays
    EXPECT_EQ(instant->Handles().size(), 1u);
    scene.Quant(200);  // 400 ms: ended, but the next sweep is due at 766
    EXPECT_EQ(instant->Handles().size(), 1u);
    scene.Quant(300);
    EXPECT_EQ(instant->Handles().size(), 1u);
    scene.Quant(100);  // 800 ms
    EXPECT_TRUE(instant->Handles().empty());
}

TEST_F(SceneListenersTest, AnAmbientSoundNeedsAReadyDevice) {
    SoundDesc desc(&catalogue);
    desc.SetTemplate("click");
    xAudio::Provider::SetDevice(false);
    desc.Play(Vec3{}, false);
    xAudio::Provider::SetDevice(true);
    EXPECT_FALSE(desc.IsPlaying());
    desc.Play(Vec3{}, false);
    EXPECT_TRUE(desc.IsPlaying());
    desc.Stop();
    EXPECT_EQ(desc.Param().handle, -1);
}

TEST_F(SceneListenersTest, DescriptionsStoreLoadStore) {
    SoundDesc byTemplate(&catalogue), byParam(&catalogue), fresh(&catalogue), fresh2(&catalogue);
    byTemplate.SetTemplate("chest_open");
    byParam.Param().name = "sfx/door.wav";
    byParam.Param().looped = true;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(byTemplate, fresh,
        [](SoundDesc& d, xIo::xSdl::eWriter& w) { d.Save(w); }, [](SoundDesc& d, xIo::xSdl::eReader& r) { d.Load(r); }));
    EXPECT_EQ(fresh.Template(), "chest_open");
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(byParam, fresh2,
        [](SoundDesc& d, xIo::xSdl::eWriter& w) { d.Save(w); }, [](SoundDesc& d, xIo::xSdl::eReader& r) { d.Load(r); }, &text));
    EXPECT_TRUE(fresh2.Param().looped);
    EXPECT_FALSE(fresh2.Param().posi);
    EXPECT_EQ(text.find("hnd"), std::string::npos);
    // An older "hnd" entry is passed over.
    SoundDescParam param;
    auto reader = xIo::xSdl::eReader::FromText("{name \"a.wav\"} {hnd 7} {posi}");
    param.Load(reader);
    EXPECT_EQ(param.name, "a.wav");
    EXPECT_TRUE(param.posi);
    EXPECT_EQ(param.handle, -1);
}

TEST_F(SceneListenersTest, AudibilityFallsLinearlyInSquaredDistance) {
    xRender::cameraPerspective.SetView(Vec3{0, -1, 0}, Vec3{0, 0, 0});
    const float nearD = 10.0f, farD = 20.0f;
    const float halfway = std::sqrt((nearD * nearD + farD * farD) / 2.0f);
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {nearD, 1.0f}, {halfway, 0.5f}, {farD, 0.0f}, {40.0f, 0.0f}};
    for (const auto& [distance, expected] : cases)
        EXPECT_NEAR(Audibility(Vec3{distance, 0, 0}, nearD, farD), expected, 1e-5f) << distance;
    EXPECT_EQ(Audibility(Vec3{5, 0, 0}, 7.0f, 7.0f), 1.0f) << "equal distances divide by nothing";
    xScene::Close();
    EXPECT_EQ(Audibility(Vec3{40, 0, 0}, nearD, farD), 1.0f) << "no scene";
}

}  // namespace
