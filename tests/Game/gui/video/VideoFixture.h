#pragma once
// The video dialog over the sample's videos: the interface and options brought up as the game
// does it, the widget desktop, the fake decoder from a clean state, and a scene whose quant control
// shows the pauses. Started and stopped events are recorded.
#include <gtest/gtest.h>

#include <vector>

#include "Game/SaveLoad/ZQOptions.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/video/Video.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Value.h"
#include "engine/io/Repository.h"
#include "engine/render/DrawLog.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Desktop.h"

namespace VideoTest {

class EventRecorder : public eEventable {
public:
    EventRecorder() {
        SetHandler(Game::Ui::Video::EV_VIDEO_STARTED, true);
        SetHandler(Game::Ui::Video::EV_VIDEO_STOPPED, true);
    }
    void HandleEvent(const eEvent& event) override { ids.push_back(event.Id()); }
    std::vector<int> ids;
};

class VideoFixture : public FrontEndTest::FrontEndOptions {
protected:
    void SetUp() override {
        FrontEndOptions::SetUp();
        xScene::RegisterScene();
        xScene::Close();
        new xScene::eScene(true);
        if (!xUi::Initialized()) xUi::Init();
        xRender::screen.SetWindow(1);
        Decoder().Reset();
        Game::Ui::Video::ResetForTests();
        Game::Ui::Video::Register();
    }
    void TearDown() override {
        Game::Ui::Video::ResetForTests();
        Decoder().Reset();
        xUi::Done();
        FrontEndOptions::TearDown();
    }
    static xPlatform::xTheora::eDecoder& Decoder() { return *xPlatform::xTheora::getTheoraInterface(); }
    static Game::Ui::Video& Dialog() { return *Game::Ui::Video::Instance(); }
    static bool Paused() {
        xScene::eQuantControl* control = xScene::eQuantControl::Get();
        return control && control->Paused();
    }
    static void SetMaster(float value) { Game::ZQOptions::Set("audio/zq_audio/master", xDda::eValue::Of(value)); }
    // One frame of the layer the video plays from.
    static void Frame() {
        Game::Ui::Video& video = Dialog();
        if (video.Fullscreen())
            video.RenderFullscreen();
        else
            video.RenderGui();
    }
    static xUi::xInput::eEvent Key(int code, uint32_t flags) {
        xUi::xInput::eEvent event;
        event.code = code;
        event.flags = flags;
        return event;
    }

    EventRecorder events;
    xDebug::eCapture debugReports;
};

}  // namespace VideoTest
