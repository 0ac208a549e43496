#include "Localization/LocalizerData.h"

#include <cstring>

namespace Localization {

void ResetLocalizerData(LocalizerData& data) {
    data.codePage = 0;
    data.entryCount = 0;
    for (KeyInfo& entry : data.entries) entry = KeyInfo{};
    data.pool.Clear();
    std::memset(data.pool.chars, 0, sizeof(data.pool.chars));
    data.sheetCount = 0;
    for (PooledString& sheet : data.sheets) sheet = PooledString{};
}

}  // namespace Localization
