#pragma once
#include <string>

namespace Localization {

// Told of every value and comment converted while a table is merged; for a value the converted
// text already has the text replacement applied. The row is 0-based within the sheet, the column
// 1-based as the columns file gives it.
class ConversionObserver {
public:
    virtual void TextConverted(const std::string& authored, const std::string& converted, const std::string& file,
                               const std::string& sheet, const std::string& key, int row, int column,
                               int codePage) = 0;
    virtual ~ConversionObserver() = default;
};

}  // namespace Localization
