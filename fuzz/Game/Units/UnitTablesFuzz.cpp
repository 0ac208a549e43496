// libFuzzer target: the three unit tables read at start-up, from bytes. The first byte chooses
// (modulo 3) the table the rest of the input is: the unit parameters "rpg_params.xml"
// (`Game::RPGParamsDB::Load`), the unit actions "unit_actions.xml" or their looks
// "action_effects.xml" (both through `Game::UnitActions::ActionsDB::Load`); the other tables are
// the sample's. The tables are shipped data: a load ends whole, in the document library's exception
// naming the file, or in one of the tables' specified fatal errors or failed checks (ended through
// the message box), whose text names the file too; whatever the console is told names the file.
// What was read finds each of its records by its name, and never holds more than its capacity.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/SampleFiles.h"
#include "txml/TXMLException.h"

namespace {

using Game::RPGParamsDB;
using Game::UnitActions::ActionsDB;

const char* const kUnitTables[] = {"rpg_params.xml", "unit_actions.xml", "action_effects.xml"};
const char* const kUnitTableResources[] = {RPGParamsDB::FILE_NAME, ActionsDB::ACTIONS_FILE, ActionsDB::EFFECTS_FILE};

// The end of the program a shipped table may call for, with its text.
struct TableRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool NamesATable(const std::string& text) {
    for (const char* resource : kUnitTableResources)
        if (text.find(resource) != std::string::npos) return true;
    return false;
}

void CheckParameters(const RPGParamsDB& table) {
    FuzzSupport::Check(table.Count() >= 0 && table.Count() <= RPGParamsDB::CAPACITY);
}

void CheckActions(const ActionsDB& actions) {
    FuzzSupport::Check(actions.Count() >= 0 && actions.Count() <= ActionsDB::CAPACITY);
    for (int i = 0; i < actions.Count(); ++i) {
        const Game::UnitActions::ActionStaticData* found = actions.Find(actions.At(i).name);
        // The first of a name answers, and it is that name's.
        FuzzSupport::Check(found != nullptr && found->name == actions.At(i).name);
        FuzzSupport::Check(actions.At(i).effects.Size() <= Game::UnitActions::ActionStaticData::MAX_EFFECTS);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzSupport::SampleFiles tables("unit-tables", "/gamedata/units/", "gameData/units",
                                                 {kUnitTables[0], kUnitTables[1], kUnitTables[2]});
    FuzzSupport::TrapBoxesAndCountIds();
    const int table = size > 0 ? data[0] % 3 : 0;
    tables.Write(static_cast<std::size_t>(table), size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string());

    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw TableRefused(request.text);
    });
    xConsole::eCapture console;
    try {
        if (table == 0) {
            RPGParamsDB parameters;
            parameters.Load();
            CheckParameters(parameters);
        } else {
            ActionsDB actions;
            actions.Load();
            CheckActions(actions);
        }
    } catch (const TXML::TXMLException& error) {
        FuzzSupport::Check(NamesATable(error.what()));
    } catch (const TableRefused& refused) {
        FuzzSupport::Check(NamesATable(refused.what()));
    }
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest&) -> int { __builtin_trap(); });
    // One piece a message (a name from the table may hold line ends).
    for (const xConsole::eCapture::ePiece& piece : console.Pieces()) FuzzSupport::Check(NamesATable(piece.text));
    return 0;
}
