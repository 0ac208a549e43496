#pragma once
// Console command "zqDumpQuestBannerManager": writes the registered quest banners, one line each
// ("<name>; ref count <n>"), as one console message.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqDumpQuestBannerManager : public Utility::eConsoleCommand<0> {
public:
    static constexpr const char* NAME = "zqDumpQuestBannerManager";
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
