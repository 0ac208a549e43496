// libFuzzer target: a loading-screen list (".pls") read line by line, over the sample's pictures
// and lists so that pictures and includes are found. An unknown setting is an assertion of shipped
// data and ends the input through the message box; anything else is a finding. The list read
// keeps each picture once, every one inside the pictures' folder, and the slide show stays in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "Game/gui/interface/windows/utils/loadingScreens.h"
#include "engine/io/Repository.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"

namespace {

struct ScreenListRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool MountOnce() {
    static const bool mounted = [] {
        const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
        return sample && xIo::xRepository::Mount(sample, "/");
    }();
    return mounted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MountOnce();
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw ScreenListRefused(request.text);
    });
    Game::Ui::ScreenList list;
    try {
        list.ParseText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.pls");
    } catch (const ScreenListRefused&) {
    }
    xPlatform::SetMessageBoxHandler({});
    std::set<std::string> unique(list.pictures.begin(), list.pictures.end());
    FuzzSupport::Check(unique.size() == list.pictures.size());
    for (const std::string& picture : list.pictures)
        FuzzSupport::Check(picture.rfind(Game::Ui::ScreenList::kTextures, 0) == 0 &&
                           picture.find("..") == std::string::npos);
    for (int i = 0; i < 5; ++i) {
        list.ChooseNextPicture();
        FuzzSupport::Check(list.currentPicture >= -1 && list.currentPicture < static_cast<int>(list.pictures.size()));
    }
    return 0;
}
