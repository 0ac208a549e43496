/*
 * Keeps one id map for the whole program, created on first use.
 */
#include "gamestates/XgmlIds.h"

namespace GameStates {

std::map<const IStateTreeItem*, int>& XgmlIds() {
    static std::map<const IStateTreeItem*, int> ids;
    return ids;
}

}  // namespace GameStates
