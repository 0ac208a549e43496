/*
 * Overwrites the second text of each pair with its first, walking both lists by the index of the
 * first one.
 */
#include "Game/TexMod/CompileShader.h"

#include "engine/core/Debug.h"

namespace Render {

bool CompileShader(eShaderPairs& first, eShaderPairs& second, int) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i].second = first[i].first;
        if (i < second.size()) second[i].second = second[i].first;
    }
    // A longer second list also answers true, though its surplus pairs stay untouched.
    if (second.size() >= first.size()) return true;
    xDebug::Error("TexMod/CompileShader", __LINE__, "the second list is shorter than the first: only the common pairs were copied");
    return false;
}

}  // namespace Render
