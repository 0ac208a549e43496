/*
 * Creates a selection engine from the first registration whose name matches exactly, or returns
 * null, and holds the one shared set of engine names.
 */
#include "engine/scene/SelectionEngine.h"

namespace xHelper {

namespace xSelection {
eEngine* CreateEngine(std::string_view name) {
    for (eEngine::eInfo& info : eEngine::Registry()) {
        if (info.Key() && std::string_view(info.Key()) == name) return info.Create();
    }
    return nullptr;
}
}  // namespace xSelection

namespace eSelector {
std::set<string>& StdEngines() {
    static std::set<string> engines;
    return engines;
}
}  // namespace eSelector

}  // namespace xHelper
