#pragma once
// "Show Advisor" (atom "show_advisor"): queues an advisor message - a title and a text, both
// localization keys, with an advisor picture - for the player of one kingdom or for everybody,
// and, with pause_script, holds the script until the player closes that message.
//
// Page "properties": "title", "message" (keys picked in the localization-key browser),
// "picture" (a texture unit), "Kingdom" (empty first), "pause_script" (a check box).
// Script text: {show_advisor  "<title>" "<message>" "<picture>" "<kingdom>" 1|0}.
// Tree label: "K: <kingdom>;\nT: <title text>;\nM: <message text>;\nP: <picture>".
//
// Run (MessageWaitAtom.h keeps the state): closed - completes; waiting - holds; a kingdom of the
// mission that is not the local player's - completes without showing; else the message is
// queued and, with pause, the script held until it is closed. In a multiplayer game the atom
// never holds: each peer's player closes the message at another moment, and a held script would
// run apart on the peers.
#include "Game/TriggersSystem/Commands/System/MessageWaitAtom.h"
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_TypeBase.h"
#include "Game/Utility/LocalizeBoxDialog.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

struct ParamNameGenerated_titlename {
    static constexpr const char* Name() { return "title"; }
};
struct ParamNameGenerated_messagename {
    static constexpr const char* Name() { return "message"; }
};

namespace LocalizeParams {
using Title = DDATemplatedBrowserParam<string, ParamNameGenerated_titlename, LocalizeBoxDialog>;
using Message = DDATemplatedBrowserParam<string, ParamNameGenerated_messagename, LocalizeBoxDialog>;
}  // namespace LocalizeParams

// The title and the message of a game message: two localization keys, each with the text shown
// for it in the editor.
class SC_LocalizeText : public SC_TypeBase, public TriggerParams<LocalizeParams::Title, LocalizeParams::Message> {
public:
    void HandleParams() override { HandleDDA(); }
    // The title key, then the message key, each as a quoted argument.
    void Store(xHelper::eCompiler& compiler) override { StoreParams(compiler); }
    // "T: <title text> M: <message text>".
    void Describe(string& label) override;

    string& Title() { return LocalizeParams::Title::Value(); }
    string& Message() { return LocalizeParams::Message::Value(); }
    const string& TitleText() const { return LocalizeParams::Title::Display(); }
    const string& MessageText() const { return LocalizeParams::Message::Display(); }
};

class SC_ShowAdvosor : public SC_Item<xHelper::eScriptCommand> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;

    SC_LocalizeText& Text() { return m_text; }
    string& Picture() { return m_picture; }
    string& Kingdom() { return m_kingdom; }
    bool& PauseScript() { return m_pause; }

protected:
    void HandleFields() override;

private:
    SC_LocalizeText m_text;
    string m_picture;
    string m_kingdom;
    bool m_pause = false;
};

class eAtom_show_advisor : public MessageWaitAtom {
public:
    static constexpr const char* NAME = "show_advisor";
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
