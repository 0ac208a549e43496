#pragma once
#include <string>

namespace Localization {

// Told of every value and comment converted while a table is merged; the converted text is the
// text as stored (UTF-8, as authored; for a value with the text replacement applied) and the code
// page the one recorded, 65001. The row is 0-based within the sheet, the column 1-based as the
// columns file gives it.
class ConversionObserver {
public:
    virtual void TextConverted(const std::string& authored, const std::string& converted, const std::string& file,
                               const std::string& sheet, const std::string& key, int row, int column,
                               int codePage) = 0;
    virtual ~ConversionObserver() = default;
};

}  // namespace Localization
