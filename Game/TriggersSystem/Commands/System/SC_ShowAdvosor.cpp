/*
 * Compiles an advisor message from its edited fields and runs it as an atom that may be executed
 * repeatedly while the script waits. Store writes title, message, picture, kingdom and the pause
 * flag in the order Execute reads them, so the two must change together. Between calls the atom's
 * progress lives in m_closed and m_waiting, which Execute tests before it shows anything.
 */
#include "Game/TriggersSystem/Commands/System/SC_ShowAdvosor.h"

#include "Game/TriggersSystem/Commands/System/SC_MessageBox.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/gui/TextureNames.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/dda/Exchange.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

void SC_LocalizeText::Describe(string& label) { label = "T: " + TitleText() + " M: " + MessageText(); }

SC_ShowAdvosor::eInfo& SC_ShowAdvosor::Info() {
    static eInfo info("Show Advisor", []() -> xHelper::eScriptCommand* { return new SC_ShowAdvosor; });
    return info;
}

void SC_ShowAdvosor::HandleFields() {
    m_text.HandleParams();
    xDda::eValueInfo picture = xDda::eValueInfo::Default();
    picture.browse = &Ui::GetTextureUnitNames;
    Utility::ExchangeScriptText("picture", m_picture, picture);
    xDda::eValueInfo kingdom = xDda::eValueInfo::Default();
    kingdom.browse = &Game::GetKingdomsWithSpace;
    Utility::ExchangeScriptText("Kingdom", m_kingdom, kingdom);
    xDda::Exchange("pause_script", m_pause, xDda::eValueInfo::ForBool(m_pause));
}

string SC_ShowAdvosor::DDA_Export() const { return DescribeMessage(m_kingdom, m_text, m_picture); }

void SC_ShowAdvosor::Store(xHelper::eCompiler& compiler) {
    compiler << "{show_advisor ";
    m_text.Store(compiler);
    StoreQuotedParam(compiler, m_picture);
    StoreQuotedParam(compiler, m_kingdom);
    compiler << (m_pause ? " 1" : " 0") << "}";
}

int eAtom_show_advisor::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string title, message, picture, kingdom;
    bool pause = false;
    if (!ReadScriptArguments(args, title, message, picture, kingdom, pause)) return 0;
    // Tested before m_waiting so that a closed message completes instead of holding again.
    // Clearing the flag keeps a later run from ending here without showing its message.
    if (m_closed) {
        m_closed = false;
        return 0;
    }
    // The message is already queued, so a repeated call only renews the hold and does not queue a
    // second copy.
    if (m_waiting) {
        HoldScript();
        return 0;
    }
    if (!ReachesLocalPlayer(kingdom)) return 0;
    m_messageId = Ui::ShowAdvisorMessage(title, message, picture);
    // A multiplayer game never waits on one peer's player.
    m_waiting = pause && !Multiplayer::Initialized();
    if (m_waiting) HoldScript();
    return 0;
}

}  // namespace Game::TriggerSystem
