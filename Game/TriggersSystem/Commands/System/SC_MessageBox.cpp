/*
 * Provides the editor page and script text of the message box command, and the atom that queues
 * the box. While it holds the script the atom is run again, so its progress lives in members:
 * m_waiting marks a message already queued and m_closed a box the player has dismissed. The order
 * of the tests in Execute decides what each run does.
 */
#include "Game/TriggersSystem/Commands/System/SC_MessageBox.h"

#include "Game/CSS/CSSManager.h"
#include "Game/CSS/ScreenFader.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/gui/TextureNames.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "engine/io/NameItem.h"
#include "engine/io/Name.h"
#include "engine/io/Select.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

namespace {

// A cut scene plays or the curtain fades: a box queued now would show over it.
bool ScreenBusyForMessage() {
    const CSSManager* css = GetCutSceneManager();
    // A missing cut-scene manager or fader counts as not busy, so the message is not held up by
    // it.
    if (css && css->GetState() != CSSManager::STATE_IDLE) return true;
    const ScreenFader* fader = ScreenFader::Get();
    return fader && fader->IsFading();
}

}  // namespace

void GetWindowVideos(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    items.emplace_back();
    for (xIo::xRepository::eSelect select(SC_MessageBox::VIDEO_FOLDER); select.Valid(); select.Next())
        items.push_back(xIo::GetItem(*select, xIo::IO_NAME));
}

string DescribeMessage(const string& kingdom, const SC_LocalizeText& text, const string& picture) {
    return "K: " + kingdom + ";\nT: " + text.TitleText() + ";\nM: " + text.MessageText() + ";\nP: " + picture;
}

SC_MessageBox::eInfo& SC_MessageBox::Info() {
    static eInfo info("Message box", []() -> xHelper::eScriptCommand* { return new SC_MessageBox; });
    return info;
}

void SC_MessageBox::HandleFields() {
    m_text.HandleParams();
    xDda::eValueInfo picture = xDda::eValueInfo::Default();
    picture.browse = &Ui::GetGuiTextureNames;
    Utility::ExchangeScriptText("picture", m_picture, picture);
    xDda::eValueInfo video = xDda::eValueInfo::Default();
    video.browse = &GetWindowVideos;
    Utility::ExchangeScriptText("Video", m_video, video);
    xDda::eValueInfo kingdom = xDda::eValueInfo::Default();
    kingdom.browse = &Game::GetKingdomsWithSpace;
    Utility::ExchangeScriptText("Kingdom", m_kingdom, kingdom);
}

void SC_MessageBox::Store(xHelper::eCompiler& compiler) {
    compiler << "{Message_Box ";
    // The order must match the one Execute reads: title, message, picture, kingdom, video. The
    // page shows the video before the kingdom, so copying that order here would pass the video
    // name as the kingdom.
    m_text.Store(compiler);
    StoreQuotedParam(compiler, m_picture);
    StoreQuotedParam(compiler, m_kingdom);
    StoreQuotedParam(compiler, m_video);
    compiler << "}";
}

int eAtom_Message_Box::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string title, message, picture, kingdom, video;
    if (!ReadScriptArguments(args, title, message, picture, kingdom, video)) return 0;
    const bool single = !Multiplayer::Initialized();
    // Tested before m_closed, so even a box already closed keeps the script held until the screen
    // is free; the flag stays set for that later run.
    if (single && ScreenBusyForMessage()) {
        HoldScript();
        return 0;
    }
    if (m_closed) {
        // Consumed here, so one closing completes one run only.
        m_closed = false;
        return 0;
    }
    // Guards against a second box: a held atom comes back here on each run, and only the first may
    // push.
    if (!m_waiting) {
        // Returns with m_waiting still false, so nothing stays pending when the message is meant
        // for another player.
        if (!ReachesLocalPlayer(kingdom)) return 0;
        Ui::MessageImage image;
        // A picture takes precedence: when both are given the video is ignored, and only the video
        // branch changes the image kind.
        if (!picture.empty()) {
            image.name = picture;
        } else {
            image.name = xIo::NormalizeName(xIo::JoinName(SC_MessageBox::VIDEO_FOLDER, video));
            image.kind = Ui::MessageImage::VIDEO;
        }
        m_messageId = Ui::StdMessagesQueue::Instance().Push(title, message, image, Ui::ZQMessageBox::kCloseAction, "", "");
        m_waiting = true;
    }
    // Reached right after queueing and again on each run with the box still open.
    if (single) HoldScript();
    return 0;
}

}  // namespace Game::TriggerSystem
