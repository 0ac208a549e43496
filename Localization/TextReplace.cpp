/*
 * Loads search and replacement pairs from spreadsheet rows and applies them to texts. ReplaceAll
 * first runs the pairs, then has the localizer resolve what still holds a '#', or confirms that
 * localizing would change nothing.
 */
#include "Localization/TextReplace.h"

#include <tinyxml.h>

#include <stdexcept>

#include "Localization/LocalizerText.h"
#include "Localization/NamedCheck.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/Std/FormatString.h"
#include "StdLibrary/Std/LogStream.h"
#include "txml/Spreadsheet/Workbook.h"

namespace Localization {

void TextReplace::Load(const std::string& fileName, int searchColumn, int replaceColumn) {
    StdLib::FileStreamIn stream;
    if (!stream.Open(fileName.c_str()))
        throw std::runtime_error(StdLib::FormatString("Cannot open stream '%s'", fileName.c_str()));
    LoadTable(stream, searchColumn, replaceColumn);
}

// Pairs are appended to those already held, so several tables can be loaded in turn. A row that
// throws leaves the pairs of the rows before it in place.
void TextReplace::LoadTable(StdLib::IStreamIn& stream, int searchColumn, int replaceColumn) {
    XMLNotes::Workbook workbook;
    workbook.LoadFromStream(stream, false);
    for (const auto& [name, sheet] : workbook.GetSheets()) {
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const XMLNotes::Row& row = sheet.rows[r];
            // Both columns must exist: with columns 0 and 2, a row of two cells is skipped.
            if (static_cast<int>(row.size()) <= searchColumn || static_cast<int>(row.size()) <= replaceColumn) continue;
            const TiXmlNode* search = row[static_cast<size_t>(searchColumn)].content;
            const TiXmlNode* replacement = row[static_cast<size_t>(replaceColumn)].content;
            if (search == nullptr || replacement == nullptr) continue;
            Pair pair(search->Value(), replacement->Value());
            // A replacement holding its own search text past the text's length would be found
            // again behind every replacement made, without end.
            if (pair.first.empty() || pair.second.find(pair.first, pair.first.size()) != std::string::npos)
                sheet.ThrowRowError(static_cast<int>(r), "the replacement \"%s\" holds its own search text \"%s\"",
                                    pair.second.c_str(), pair.first.c_str());
            pairs.Add(std::move(pair));
        }
    }
}

void TextReplace::ReplaceAll(std::string& text) {
    if (enabled) {
        for (const Pair& pair : pairs) {
            const std::string& search = pair.first;
            const std::string& replacement = pair.second;
            // The search resumes behind the inserted text, so a pair does not rescan its own
            // output. Later pairs do see it: with a to b followed by b to c, "a" ends as "c".
            for (size_t pos = text.find(search); pos != std::string::npos;
                 pos = text.find(search, pos + replacement.size())) {
                text.replace(pos, search.size(), replacement);
            }
        }
    }
    if (text.find('#') != std::string::npos) {
        // Inside this branch the condition is known to be false; the check is here to report it
        // before the key is resolved.
        LOC_CHECK(text.find('#') == std::string::npos, "text.find('#') == StdLib::StdString::npos");
        localizer->LocalizeInPlace(text);
        return;
    }
    // Works on a copy, so the caller's text stays as the replacements left it even when the
    // comparison below fails.
    std::string localized = text;
    localizer->LocalizeInPlace(localized);
    AssertEx(localized == text, "Text was not fully replaced.\r\nOriginal: " + text + "\r\nLocalized: " + localized);
}

void TextReplace::DumpTable() const {
    for (const Pair& pair : pairs) StdLib::LogStream() << "key=" << pair.first << " val=" << pair.second << '\n';
}

}  // namespace Localization
