#include "engine/io/ProfileResource.h"

#include "engine/io/Repository.h"

namespace xIo {

std::string ProfileResource(std::string_view name, bool mustExist) {
    std::string text(name);
    if (text.starts_with('@')) text.erase(0, 1);
    const std::string canonical = xRepository::Name("@/" + text);
    if (canonical.empty()) return {};
    if (mustExist && !xRepository::Exist(canonical)) return {};
    return canonical;
}

}  // namespace xIo
