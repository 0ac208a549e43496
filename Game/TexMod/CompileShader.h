#pragma once
// An exported helper of the library: copies each pair's first text into its second, in both lists.
#include <utility>
#include <vector>

#include "engine/core/String.h"

namespace Render {

using eShaderPairs = std::vector<std::pair<string, string>>;

// For each index of `first`: first[i].second = first[i].first and second[i].second =
// second[i].first. A `second` shorter than `first` has its common indexes written and is reported
// (answer false); `n` has no effect.
bool CompileShader(eShaderPairs& first, eShaderPairs& second, int n);

}  // namespace Render
