#pragma once
// The bitmap cache, as records: loading a texture group and dropping a cached bitmap write a
// line to the draw log and are remembered, nothing is decoded.
#include <string>
#include <vector>

namespace xRender::xBitmap {

// Loads the textures below a folder ("/texture/groups/default"); answers whether the folder
// holds any resource.
bool GroupLoadFolder(const std::string& folder);
// The folders loaded, in order (tests).
const std::vector<std::string>& LoadedGroups();
// Drops a bitmap from the cache before its file is rewritten.
void RemoveBitmapFromCache(const std::string& name);
// Forgets the records (tests).
void Reset();

}  // namespace xRender::xBitmap
