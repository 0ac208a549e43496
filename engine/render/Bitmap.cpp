/*
 * Writes bitmap requests to the draw log and remembers the requested folders in one list, which
 * Reset empties without touching the log.
 */
#include "engine/render/Bitmap.h"

#include <stdexcept>

#include "engine/io/Select.h"
#include "engine/render/DrawLog.h"

namespace xRender::xBitmap {

namespace {
std::vector<std::string>& Groups() {
    static std::vector<std::string> groups;
    return groups;
}
}  // namespace

bool GroupLoadFolder(const std::string& folder) {
    // Noted before the lookup, so an empty or invalid folder is listed too, and a repeated one
    // twice.
    Groups().push_back(folder);
    eDrawLog::Get().Add("bitmap_group " + folder);
    try {
        return xIo::xRepository::eSelect(folder).Valid();
    } catch (const std::invalid_argument&) {
        return false;  // a name outside the repository holds nothing
    }
}

const std::vector<std::string>& LoadedGroups() { return Groups(); }

void RemoveBitmapFromCache(const std::string& name) { eDrawLog::Get().Add("bitmap_drop " + name); }

void Reset() { Groups().clear(); }

}  // namespace xRender::xBitmap
