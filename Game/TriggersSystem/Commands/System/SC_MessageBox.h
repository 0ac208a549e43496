#pragma once
// "Message box" (atom "Message_Box"): shows a message in the game message box - a title and a
// text (localization keys) with a picture or a video - to the player of one kingdom or to
// everybody, and in single play holds the script until the player has closed it.
//
// Page "properties": "title", "message" (keys picked in the localization-key browser), "picture"
// (a name of the interface's texture registry), "Video" (a window video, empty first), "Kingdom".
// Script text: {Message_Box  "<title>" "<message>" "<picture>" "<kingdom>" "<video>"}.
// Tree label: "K: <kingdom>;\nT: <title text>;\nM: <message text>;\nP: <picture>" (no video).
//
// Each run takes the first branch that applies (MessageWaitAtom.h keeps the state):
//   1. single play while a cut scene plays or the screen fades: hold, queue nothing yet;
//   2. closed: complete;
//   3. not queued yet: a kingdom of the mission that is not the local player's completes without
//      a box; otherwise the message is queued (the picture, else the video
//      "/video/window_video/<video>") and, in single play, the script held;
//   4. queued and not closed: in single play hold; in a multiplayer game go on.
// A multiplayer game never holds the script: the peers' players close their boxes apart. The
// atom then stays queued until its box closes, so a second run queues nothing.
#include "Game/TriggersSystem/Commands/System/MessageWaitAtom.h"
#include "Game/TriggersSystem/Commands/System/SC_ShowAdvosor.h"

namespace Game::TriggerSystem {

using SC_LocalizeMessageText = SC_LocalizeText;

// The window videos: an empty entry, then the name (without extension) of every file in
// "/video/window_video/".
void GetWindowVideos(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

// The tree label of the message commands: "K: <kingdom>;\nT: <title text>;\nM: <message
// text>;\nP: <picture>".
string DescribeMessage(const string& kingdom, const SC_LocalizeText& text, const string& picture);

class SC_MessageBox : public SC_Item<xHelper::eScriptCommand> {
public:
    static constexpr const char* VIDEO_FOLDER = "/video/window_video/";

    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string DDA_Export() const override { return DescribeMessage(m_kingdom, m_text, m_picture); }
    void Store(xHelper::eCompiler& compiler) override;

    SC_LocalizeMessageText& Text() { return m_text; }
    string& Picture() { return m_picture; }
    string& Video() { return m_video; }
    string& Kingdom() { return m_kingdom; }

protected:
    void HandleFields() override;

private:
    SC_LocalizeMessageText m_text;
    string m_picture;
    string m_video;
    string m_kingdom;
};

class eAtom_Message_Box : public MessageWaitAtom {
public:
    static constexpr const char* NAME = "Message_Box";
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
