/*
 * Sends the banner manager's whole dump to the console as one message; when the scene has no
 * manager the text is empty and only the line end goes out.
 */
#include "Game/QuestManagement/DumpQuestBannerManager.h"

#include "Game/QuestManagement/QuestBannerManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_zqDumpQuestBannerManager::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::QuestBannerManager* manager = Game::QuestBannerManager::Get();
    xConsole::eWriter() << (manager ? manager->Dump() : string()) << xConsole::endl;
    return 0;
}

}  // namespace xConsole
