// libFuzzer target: the block of a saved game that keeps the user actions waiting at the save
// ("user_actions": a multiplayer game's {clients ...} item, then {queued <sender> "<written form>"}
// items), with one action registered ("Noted", one number) and the game's actions whose numbers
// have bounds of their own (crowd, after-match result, flags, production, spell cast, kingdom
// settings, treasury). Any bytes end in actions queued or in EFormat, never in a crash, a hang or
// another exception; the check before the load and the load agree, a refused block queues nothing,
// every action queued rebuilds within its bounds, and what was read stores, reads back and stores
// the same again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "Game/Kingdoms/KingdomSettingsAction.h"
#include "Game/SaveLoad/PendingUserActions.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "Game/engine_control/SpawnCrowdUserAction.h"
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/Library.h"
#include "engine/net/UserAction.h"
#include "engine/net/UserActionFactory.h"
#include "fuzz/FuzzChecks.h"

// Named: the replay program compiles the targets of a folder in one unit.
namespace PendingUserActionsFuzz {

namespace Queue = Game::Multiplayer::ActionQueue;

class Noted : public Game::UserAction {
public:
    string ClassName() const override { return "Noted"; }
    void Save(xIo::xSdl::eWriter& w) override { w << m_value; }
    void Load(xIo::xSdl::eReader& r) override { r >> m_value; }
    void Execute() override {}
    int m_value = 0;
};

// The scene's extender: what it loaded it stores (the clients a loaded block named too).
Game::SaveLoad::PendingUserActions& Extender() {
    static Game::SaveLoad::PendingUserActions extender;
    return extender;
}

// The block's contents as the save's reader hands them (inside the block, strict).
bool Read(const std::string& contents, bool check) {
    try {
        auto reader = xIo::xSdl::eReader::FromText("{user_actions " + contents + "\n}", "@/saves/fuzz/state.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        Game::SaveLoad::PendingUserActions& extender = Extender();
        if (check)
            Game::SaveLoad::PendingUserActions::CheckSavedBlock(reader);
        else
            extender.LoadFrom(reader, xScene::PLACE_STATE);
        return true;
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

std::string Stored() {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        Extender().StoreTo(writer, xScene::PLACE_STATE);
        writer.Close();
    }
    return stream.Take();
}

}  // namespace PendingUserActionsFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace PendingUserActionsFuzz;
    static const bool registered = (Game::RegisterUserAction<Noted>("Noted", "Noted"),
                                    Game::RegisterUserAction<xConsole::SpawnCrowdUserAction>(xConsole::SpawnCrowdUserAction::NAME),
                                    Game::RegisterUserAction<Game::AfterMatchUserAction>(Game::AfterMatchUserAction::NAME),
                                    Game::RegisterUserAction<xConsole::SetKingdomTreasureUserAction>(xConsole::SetKingdomTreasureUserAction::NAME),
                                    Game::Flags::RegisterFlagUserActions(), Game::Ui::RegisterProductionUserActions(),
                                    Game::Ui::RegisterSpellCastUserAction(), Game::KingdomSettingsAction::RegisterAll(), true);
    (void)registered;
    const std::string contents(reinterpret_cast<const char*>(data), size);
    Queue::Clear();
    Extender().Init();
    const bool checked = Read(contents, true);
    FuzzSupport::Check(Queue::Size() == 0);
    const bool loaded = Read(contents, false);
    FuzzSupport::Check(checked == loaded);
    if (!loaded) {
        FuzzSupport::Check(Queue::Size() == 0);
        return 0;
    }
    // What was read is what the game that wrote it queues: single play's sender where the block
    // names no clients, within every bound.
    FuzzSupport::Check(Queue::Size() <= Queue::MAX_ACTIONS);
    const bool clients = contents.find("clients") != std::string::npos;
    for (const Queue::ePending& pending : Queue::Pending()) {
        FuzzSupport::Check(clients || pending.sender == Game::Multiplayer::Library::SINGLE_PLAY_SENDER);
        string why;
        const std::unique_ptr<Game::UserAction> action = Queue::Rebuild(pending.bytes, why);
        FuzzSupport::Check(action && action->Refusal().empty());
    }
    const std::string stored = Stored();
    Queue::Clear();
    FuzzSupport::Check(Read(stored, false));
    FuzzSupport::Check(Stored() == stored);
    Queue::Clear();
    Extender().Init();
    return 0;
}
