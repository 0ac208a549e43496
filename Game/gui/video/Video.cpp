/*
 * Plays one Theora video at a time in a dialog that is a child of the desktop. Start and
 * StartInControl fetch the dialog through Instance, stop what was playing and go on to Open, which
 * has Play create the decoder stream and then settles whether playback began. After that the video
 * layers drive it: Render polls the decoder through Update, draws, and polls again, and a video
 * that ends is either restarted or stopped. m_playing gates the end, so the pause is lifted and
 * the stopped event sent only for a video that was playing. A quit or close event during playback
 * removes the dialog, and Instance then returns null.
 */
#include "Game/gui/video/Video.h"

#include <algorithm>
#include <cctype>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/video/VideoLayers.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/render/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Desktop.h"

namespace Game::Ui {

namespace {

using xPlatform::xTheora::eStreamCallbacks;

constexpr int EV_QUIT = 16;
constexpr int EV_CLOSE = 24;
constexpr int EV_IDLE = 18;
constexpr int EV_DESKTOP_RESIZED = 12050;
constexpr int EV_DEVICE_RESTORED = 11019;
constexpr int EV_DEVICE_LOST = 11020;
constexpr int EV_OPTIONS_APPLIED = 7000074;
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_SPACE = 57;
constexpr int MOUSE_RIGHT = 512;
constexpr const char* kSource = "gui/video/Video";
constexpr const char* kProgramCursor = "zqprogramCursor";

Video* g_instance = nullptr;
bool g_destroyed = false;
// False only while a modal video has changed the cursor. Stop restores the cursor only in that
// case, so stopping a background video leaves it alone.
bool g_engineCursor = true;
// Keeps the removed dialog alive while its own HandleEvent is still on the call stack;
// FreeDestroyed lets it go.
std::unique_ptr<xUi::eDialog> g_dying;

// The engine stream behind the decoder's callbacks.
void StreamClose(void* stream) { delete static_cast<xIo::eStream*>(stream); }
// The request is cut to what is left in the stream: at position 8192 of 10000, a request for 4096
// bytes reads 1808. At the end it returns 0.
size_t StreamRead(void* stream, void* buffer, size_t size) {
    auto* s = static_cast<xIo::eStream*>(stream);
    if (s->Eos()) return 0;
    return s->Read(buffer, std::min(size, s->Size() - s->Position()));
}
bool StreamSeek(void* stream, size_t position) {
    static_cast<xIo::eStream*>(stream)->Seek(static_cast<int64_t>(position), xIo::SEEK_FROM_BEGIN);
    return true;
}
size_t StreamTell(void* stream) { return static_cast<xIo::eStream*>(stream)->Position(); }
size_t StreamSize(void* stream) { return static_cast<xIo::eStream*>(stream)->Size(); }

// The last dot counts only if no '/' follows it, so "a.b/clip" has no extension while "clip.OGG"
// passes. The unsigned char parameter keeps tolower from receiving a negative value.
bool HasOggExtension(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "ogg";
}

}  // namespace

Video::Video() : eDialog("video") {}

// The stream goes first because CloseStream needs the decoder. After DestroyOnQuit both pointers
// are null, so neither is given back twice.
Video::~Video() {
    CloseStream();
    if (m_decoder) m_decoder->Release();
    if (g_instance == this) g_instance = nullptr;
}

void Video::Register() {
    RegisterVideoLayers();
    LocalTunable(xSet::RegisterBool(kProgramCursor, false));
}

Video* Video::Instance() {
    if (g_instance || g_destroyed) return g_instance;
    xUi::eDialog* desktop = xUi::GetDesktop();
    if (!desktop) return nullptr;
    // The desktop owns the dialog; g_instance is only a borrowed pointer, which the destructor
    // clears.
    auto* video = static_cast<Video*>(desktop->AddChild(std::make_unique<Video>()));
    g_instance = video;
    int width = 0, height = 0;
    xUi::DesktopSize(width, height);
    video->SetPlace(0, 0, width, height);
    return video;
}

void Video::Create() {
    m_decoder = xPlatform::xTheora::getTheoraInterface();
    if (m_decoder)
        m_decoderReady = m_decoder->Initialise(xRender::screen.Window(), &xRender::dev, 0);
    else
        xConsole::eWriter(3) << "Cannot load theora DLL!" << xConsole::endl;
    for (int id : {EV_QUIT, EV_CLOSE, EV_IDLE, EV_DESKTOP_RESIZED, EV_DEVICE_RESTORED, EV_DEVICE_LOST, EV_OPTIONS_APPLIED})
        SetHandler(id, true);
    // The dialog takes no input until Open starts a full-screen video of the interface layer.
    Modal(false);
    Enable(false);
}

void Video::Start(const std::string& name, bool interfaceLayer, bool loop) {
    if (!xUi::GetDesktop()) {
        xDebug::Warning(0, kSource, __LINE__, "video can not be played - desktop is NULL!");
        return;
    }
    Video* video = Instance();
    if (!video) {
        xDebug::Warning(0, kSource, __LINE__, "can not create video object!");
        return;
    }
    video->Launch(name, loop, interfaceLayer, true);
}

void Video::StartInControl(const std::string& name, GUI::VisualComponent* control, bool loop) {
    Video* video = Instance();
    if (!video) {
        xDebug::Warning(0, kSource, __LINE__, "can not create video object!");
        return;
    }
    // Stop must come before the assignments, since it resets m_viewport and m_loop.
    video->Stop();
    video->m_viewport = control;
    video->m_loop = loop;
    video->m_interfaceLayer = true;
    video->m_fullscreen = false;
    video->Open(name);
}

void Video::StopCurrent() {
    if (g_instance) g_instance->Stop();
}

bool Video::IsPlaying() { return g_instance && g_instance->m_playing; }

void Video::Launch(const std::string& name, bool loop, bool interfaceLayer, bool fullscreen) {
    Stop();
    m_loop = loop;
    m_interfaceLayer = interfaceLayer;
    m_fullscreen = fullscreen;
    Open(name);
}

void Video::Open(const std::string& name) {
    if (m_decoderReady && m_stream) CloseStream();
    Play(name);
    // This replaces the value Play stored: playback counts as begun only if the decoder's first
    // update returns 1. With no decoder or no stream it is false, which leads to the error video
    // below.
    m_playing = m_decoder && m_stream && m_decoder->Update(m_stream) == 1;
    if (m_playing) {
        if (xUi::eDialog* desktop = xUi::GetDesktop())
            if (xUi::eDialog* console = desktop->GetDialog(xUi::CONSOLE_DIALOG)) console->Enable(false);
        // Only a full-screen video of the interface layer takes the focus and changes the cursor.
        // Background videos and videos inside a control leave input where it was.
        if (m_fullscreen && m_interfaceLayer) {
            Modal(true);
            Enable(true);
            if (g_engineCursor) {
                xUi::xCursor::Show(2);
                g_engineCursor = false;
            }
            xUi::SetMouseFocus(this);
            xUi::SetKeyboardFocus(this);
        }
        // Matched by EndPause in Stop, which is reached only while m_playing is true.
        BeginPause(this);
        eEvent(EV_VIDEO_STARTED).Send();
        // Kept as requested, without the ".ogg" that Play adds to its own copy, so that Replay can
        // pass it to Open again. After a fallback it holds the error video's name.
        m_name = name;
        return;
    }
    xConsole::eWriter(3) << "can not open video file: \"" << name << "\"" << xConsole::endl;
    // The comparison ends the recursion: if the error video cannot be opened either, nothing
    // plays.
    if (name != kErrorVideo) Open(kErrorVideo);
}

// Each early return leaves m_stream null, because the previous stream is closed first; Open takes
// that as failure.
void Video::Play(std::string name) {
    if (!m_decoderReady) return;
    CloseStream();
    if (!HasOggExtension(name)) name += ".ogg";
    if (!xIo::xRepository::Exist(name)) {
        StdLib::LogStream() << LOG_PREFIX("Video") << "Cannot find '" << name << "'" << std::endl;
        return;
    }
    std::unique_ptr<xIo::eStream> file = xIo::GetStream(name, 1, 32768);
    Assert(m_decoder != nullptr);
    AssertEx(file != nullptr, "fileStream.userStream != NULL");
    if (!file) return;
    eStreamCallbacks callbacks;
    // The callbacks get a raw pointer while `file` still owns the stream; ownership passes only
    // once the decoder has accepted it.
    callbacks.stream = file.get();
    callbacks.close = &StreamClose;
    callbacks.read = &StreamRead;
    callbacks.seek = &StreamSeek;
    callbacks.tell = &StreamTell;
    callbacks.size = &StreamSize;
    m_stream = m_decoder->Open(callbacks, 3);
    if (!m_stream) return;  // not taken: the stream is still ours and goes with `file`
    file.release();  // the decoder closes it through the callback
    m_playing = m_decoder->Start(m_stream);
    SetVolume();
}

// Doubles the master setting and caps it, so 0.25 gives 50 and anything from 0.5 up gives 100.
// Play is the only caller, so a changed setting is heard once a stream is opened again, as Replay
// does when options are applied.
void Video::SetVolume() {
    ZQOptions* options = ZQOptions::Instance();
    if (!m_decoder || !m_stream || !options) return;
    float master = 0.0f;
    ZQOptions::Get("audio/zq_audio/master", master);
    float scaled = std::clamp(master * 2.0f, 0.0f, 1.0f);
    m_decoder->SetVolume(m_stream, static_cast<int>(scaled * 100.0f));
}

// Clearing the pointer makes a repeated call do nothing, which the overlapping calls in Open, Play
// and DestroyOnQuit rely on.
void Video::CloseStream() {
    if (m_decoder && m_stream) m_decoder->Close(m_stream);
    m_stream = nullptr;
}

// A decoder result of 1 means the video goes on; any other ends it. A looping video is started
// again on the same stream, so no stopped event is sent between rounds.
void Video::Update() {
    if (!m_playing) return;
    if (m_stream && m_decoder->Update(m_stream) == 1) return;
    if (m_loop && m_stream)
        m_decoder->Start(m_stream);
    else
        Stop();
}

// Input, loop, viewport and cursor are reset even when nothing plays. The rest runs once per
// playback because m_playing is cleared on the way.
void Video::Stop() {
    Modal(false);
    Enable(false);
    m_loop = false;
    m_viewport = nullptr;
    if (!g_engineCursor) {
        g_engineCursor = true;
        xUi::xCursor::Show(xSet::RegisterBool(kProgramCursor, false).Get() ? 1 : 0);
    }
    if (!m_playing) return;
    // Cleared before the event is sent: VideoPlayList ignores a stopped event while IsPlaying is
    // true and would not move on to its next track.
    m_playing = false;
    if (m_decoderReady) CloseStream();
    EndPause(this);
    eEvent(EV_VIDEO_STOPPED).Send();
}

// Goes to Open without Stop, so the loop flag, layer and viewport stay as they were and no stopped
// event is sent.
void Video::Replay() {
    xConsole::eWriter(0) << "replaying \"" << m_name << "\"..." << xConsole::endl;
    Open(m_name);
}

void Video::RenderFullscreen() {
    AssertEx(Fullscreen(), "Fullscreen()");
    Render(true);
}

void Video::RenderGui() {
    AssertEx(!Fullscreen(), "!Fullscreen()");
    Render(false);
}

void Video::Render(bool fullscreen) {
    // This may end the video and close the stream, hence the check of m_stream that follows.
    Update();
    if (!m_stream) {
        Stop();
        return;
    }
    xRender::dev.SetVertexShader(nullptr);
    xRender::dev.SetPixelShader(nullptr);
    xRender::dev.SetRenderState(7, 0);
    xRender::dev.SetRenderState(28, 0);
    xRender::dev.ApplyChanges();
    xRender::dev.Clear(0, 0, 0, 0.0f, 0);
    if (fullscreen) {
        xRender::dev.Clear(0, 3, 0, 0.0f, 0);
        m_decoder->Draw(m_stream, -1, -1, -1, -1);
    } else if (m_viewport) {
        GUI::Rect rect = m_viewport->GetAbsolutePosition();
        m_decoder->Draw(m_stream, rect.x - 1, rect.y - 1, rect.width, rect.height);
    }
    // Unbinds the textures so that those used for the video do not stay set for whatever is drawn
    // next.
    for (int stage = 0; stage < 3; ++stage) xRender::dev.SetTexture(stage, nullptr);
    xRender::dev.ApplyChanges();
    xRender::dev.Clear(0, 0, 0, 0.0f, 0);
    // May stop the video and close its stream, so nothing after it may use m_stream.
    Update();
}

bool Video::OnMouse(const xUi::xInput::eEvent& event) {
    if (!m_fullscreen) return false;
    if ((event.flags & 1) && event.code == MOUSE_RIGHT) Stop();
    return true;
}

// Serves key down and key up alike. If both arrive for one key press, the second Stop finds
// m_playing false and sends no further event.
bool Video::TakeKey(const xUi::xInput::eEvent& event) {
    if (!m_fullscreen) return false;
    if ((event.flags & 3) && (event.code == KEY_ESCAPE || event.code == KEY_SPACE)) Stop();
    return true;
}

bool Video::OnKeyDown(const xUi::xInput::eEvent& event) { return TakeKey(event); }
bool Video::OnKeyUp(const xUi::xInput::eEvent& event) { return TakeKey(event); }

// With stopFirst the video ends through Stop, which lifts the pause and sends the stopped event;
// without it only the stream is closed.
void Video::DestroyOnQuit(bool stopFirst) {
    if (stopFirst)
        Stop();
    else if (m_decoderReady)
        CloseStream();
    // Does nothing if the stream is already closed. A stream still open has to go now, while the
    // decoder is there to close it.
    CloseStream();
    if (m_decoder) m_decoder->Release();
    m_decoder = nullptr;
    m_decoderReady = false;
    DropHandlers();
    g_instance = nullptr;
    // From here Instance returns null instead of making a new dialog.
    g_destroyed = true;
    // Gone at once for every lookup; freed after the handler that destroyed it has returned.
    if (eDialog* parent = Parent()) g_dying = parent->TakeChild(this);
}

void Video::HandleEvent(const eEvent& event) {
    // Events count only during playback, so a quit with no video running does not destroy the
    // dialog here.
    if (!m_playing) return;
    switch (event.Id()) {
        case EV_QUIT:
            DestroyOnQuit(true);
            break;
        case EV_CLOSE:
            DestroyOnQuit(false);
            break;
        case EV_DESKTOP_RESIZED: {
            int width = 0, height = 0;
            xUi::DesktopSize(width, height);
            SetPlace(0, 0, width, height);
            break;
        }
        case EV_OPTIONS_APPLIED:
            if (auto* data = event.DataAs<OptionsAppliedEventData>(); data && !data->cancel) Replay();
            break;
        case EV_DEVICE_LOST:
            if (m_decoder) m_decoder->DeviceLost();
            break;
        case EV_DEVICE_RESTORED:
            if (m_decoder) m_decoder->DeviceRestored();
            break;
        default:
            break;
    }
}

void Video::FreeDestroyed() { g_dying.reset(); }

void Video::ResetForTests() {
    g_dying.reset();
    if (g_instance) {
        // A dialog with a parent is owned by it and must be removed through it; only one without a
        // parent is deleted directly.
        if (eDialog* parent = g_instance->Parent())
            parent->RemoveChild(g_instance);
        else
            delete g_instance;
    }
    g_instance = nullptr;
    g_destroyed = false;
    g_engineCursor = true;
}

}  // namespace Game::Ui
