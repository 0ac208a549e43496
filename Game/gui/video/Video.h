#pragma once
// The video dialog: plays Ogg Theora videos through the outside decoder, over the whole screen or
// inside an interface control, from one of the two video layers. Played modally from the
// interface layer, a key or click stops it; the game is paused while it plays (never on one peer
// of a multiplayer game alone), and events tell when a video starts and stops.
#include <memory>
#include <string>

#include "engine/ui/Dialog.h"

namespace xPlatform::xTheora {
class eDecoder;
class eVideoStream;
}  // namespace xPlatform::xTheora

namespace GUI {
class VisualComponent;
}

namespace Game::Ui {

class Video : public xUi::eDialog {
public:
    static constexpr int EV_VIDEO_STARTED = 7200072;
    static constexpr int EV_VIDEO_STOPPED = 7200073;
    static constexpr const char* kErrorVideo = "/video/__error_video.ogg";

    Video();
    ~Video() override;

    // The dialog, made on the first call on the desktop; null after a quit destroyed it.
    static Video* Instance();
    // Full-screen playback; from the interface layer (modal) or the full-screen layer.
    static void Start(const std::string& name, bool interfaceLayer, bool loop);
    // Playback inside the control, from the interface layer.
    static void StartInControl(const std::string& name, GUI::VisualComponent* control, bool loop);
    static void PlayInControl(const std::string& name, GUI::VisualComponent* control, bool loop) {
        StartInControl(name, control, loop);
    }
    static void StopCurrent();
    static bool IsPlaying();

    void Launch(const std::string& name, bool loop, bool interfaceLayer, bool fullscreen);
    void Open(const std::string& name);
    void Play(std::string name);
    void Stop();
    void Replay();
    void Update();
    void RenderFullscreen();
    void RenderGui();

    bool Fullscreen() const { return m_fullscreen; }
    bool InterfaceLayer() const { return m_interfaceLayer; }
    bool Playing() const { return m_playing; }
    bool Loop() const { return m_loop; }
    const std::string& CurrentName() const { return m_name; }
    bool DecoderReady() const { return m_decoderReady; }

    void Create() override;
    void HandleEvent(const eEvent& event) override;
    bool OnMouse(const xUi::xInput::eEvent& event) override;
    bool OnKeyDown(const xUi::xInput::eEvent& event) override;
    bool OnKeyUp(const xUi::xInput::eEvent& event) override;

    // Frees a dialog destroyed by a quit (the end of the quant that destroyed it).
    static void FreeDestroyed();
    // Back to no dialog and not destroyed (tests).
    static void ResetForTests();
    // Registers the two video layers and the tunable "zqprogramCursor" (once).
    static void Register();

private:
    bool TakeKey(const xUi::xInput::eEvent& event);
    void CloseStream();
    void SetVolume();
    void DestroyOnQuit(bool stopFirst);
    void Render(bool fullscreen);

    xPlatform::xTheora::eDecoder* m_decoder = nullptr;
    bool m_decoderReady = false;
    xPlatform::xTheora::eVideoStream* m_stream = nullptr;
    bool m_loop = false;
    bool m_playing = false;
    bool m_interfaceLayer = true;
    bool m_fullscreen = false;
    std::string m_name;
    GUI::VisualComponent* m_viewport = nullptr;
};

}  // namespace Game::Ui
