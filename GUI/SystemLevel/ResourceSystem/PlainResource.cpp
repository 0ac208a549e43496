/*
 * Turns TUV text into a table of texture rectangles and answers look-ups in that table.
 * DirectLoadTUVArray reads a file through the provider and passes the text to ReadTUVText, which
 * walks it with a TokenCursor: the header first, then the entries. That path and FillFromRects
 * both convert corners through FromPixels and store the base size in width and height, which
 * GetPixelSize later multiplies back in.
 */
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {
namespace {

// The fewest bytes an entry takes: a separator before it and "0 0 0 0".
constexpr size_t kSmallestEntry = 8;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Whitespace-separated tokens of TUV text.
class TokenCursor {
public:
    // The cursor keeps only a view, so the text must outlive it.
    explicit TokenCursor(std::string_view text) : m_text(text) {}

    // The next token; empty at the end of the text.
    std::string_view Next() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
        const size_t start = m_pos;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos])) ++m_pos;
        return m_text.substr(start, m_pos - start);
    }
    // The whole token must be a number. from_chars stops at the first character it cannot use, so
    // "12px" leaves ptr short of the end and is refused. The token is consumed either way.
    bool NextFloat(float& value) {
        const std::string_view token = Next();
        const char* end = token.data() + token.size();
        const auto result = std::from_chars(token.data(), end, value);
        return !token.empty() && result.ec == std::errc() && result.ptr == end;
    }
    // As NextFloat, but unsigned: "-1" is refused, and so is a number too large for 64 bits.
    bool NextCount(uint64_t& value) {
        const std::string_view token = Next();
        const char* end = token.data() + token.size();
        const auto result = std::from_chars(token.data(), end, value);
        return !token.empty() && result.ec == std::errc() && result.ptr == end;
    }
    // Past the end of the current line.
    void SkipLine() {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
        if (m_pos < m_text.size()) ++m_pos;
    }
    // Skips white space first, so blank lines after the last entry are not taken for another
    // entry.
    bool AtEnd() {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
        return m_pos >= m_text.size();
    }
    size_t Remaining() const { return m_text.size() - m_pos; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

}  // namespace

bool PlainResource::DirectLoadTUVArray(IFileStreamProvider& provider, const std::string& path) {
    const std::unique_ptr<StdLib::IStreamIn> stream = provider.Open(path);
    if (!stream || !stream->IsOpened()) return false;
    // A negative size is treated as 0. An empty file then goes on to ReadTUVText, which refuses it
    // because TUVTXT is missing.
    std::string input(static_cast<size_t>(std::max(stream->GetSize(), 0)), '\0');
    const int readedCount = input.empty() ? 0 : stream->ReadBuf(input.data(), static_cast<int>(input.size()));
    Assert(readedCount == static_cast<int>(input.size()));
    // After a short read the text is cut to the bytes received, so the zero padding is not parsed
    // as part of an entry.
    if (readedCount < static_cast<int>(input.size())) input.resize(static_cast<size_t>(std::max(readedCount, 0)));
    return ReadTUVText(input, path);
}

bool PlainResource::ReadTUVText(std::string_view text, const std::string& path) {
    TokenCursor cursor(text);
    if (cursor.Next() != "TUVTXT") {
        GUI_WRITE_ERR("TUV file \"" + path + "\": does not begin with TUVTXT");
        return false;
    }
    uint64_t count = 0;
    if (cursor.Next() != "TUVCOUNT" || !cursor.NextCount(count)) {
        GUI_WRITE_ERR("TUV file \"" + path + "\": TUVCOUNT and a count expected");
        return false;
    }
    float baseWidth = 0.0f;
    float baseHeight = 0.0f;
    if (cursor.Next() != "TUVBASE" || !cursor.NextFloat(baseWidth) || !cursor.NextFloat(baseHeight)) {
        GUI_WRITE_ERR("TUV file \"" + path + "\": TUVBASE and two numbers expected");
        return false;
    }
    // Refusals before this point leave the object as it was; from here on its size is already the
    // new one.
    width = baseWidth;
    height = baseHeight;
    if (count == 0) {
        tuvs.clear();
        GUI_WRITE_ERR("TUV file \"" + path + "\": TUVCOUNT is 0");
        return false;
    }
    // The table is sized before the entries are read, so a count the rest of the file cannot
    // hold is refused before anything is allocated for it.
    if (count - 1 > cursor.Remaining() / kSmallestEntry) {
        GUI_WRITE_ERR("TUV file \"" + path + "\": TUVCOUNT " + std::to_string(count) + " is more than its " +
                      std::to_string(text.size()) + " bytes can hold");
        return false;
    }
    // Each slot starts as the whole texture, which is what an entry missing from the text keeps.
    tuvs.assign(static_cast<size_t>(count), TUV());

    uint64_t read = 0;
    while (read < count && !cursor.AtEnd()) {
        float x0, y0, x1, y1;
        if (!cursor.NextFloat(x0) || !cursor.NextFloat(y0) || !cursor.NextFloat(x1) || !cursor.NextFloat(y1)) {
            GUI_WRITE_ERR("TUV file \"" + path + "\": entry " + std::to_string(read) + " is not four numbers");
            break;
        }
        // Comments after the fourth number are dropped here, so the next entry has to begin on a
        // new line. The four numbers themselves may be spread over several lines, since a line end
        // is plain white space to Next.
        cursor.SkipLine();
        tuvs[static_cast<size_t>(read)] = FromPixels(x0, y0, x1, y1, baseWidth, baseHeight);
        ++read;
    }
    // With a count of 5, four entries read pass (4 + 1 is not below 5) and three are refused.
    if (read + 1 < count) {
        GUI_WRITE_ERR("TUV file \"" + path + "\": TUVCOUNT " + std::to_string(count) + " but " + std::to_string(read) +
                      " entries");
        return false;
    }
    if (read < count)
        GUI_WRITE_ERR("TUV file \"" + path + "\": the last of " + std::to_string(count) +
                      " entries is missing and covers the whole texture");
    return true;
}

void PlainResource::FillFromRects(const Size& size, const std::vector<PixelRect>& rects) {
    width = static_cast<float>(size.width);
    height = static_cast<float>(size.height);
    tuvs.clear();
    for (const PixelRect& rect : rects)
        tuvs.push_back(FromPixels(static_cast<float>(rect.x0), static_cast<float>(rect.y0), static_cast<float>(rect.x1),
                                  static_cast<float>(rect.y1), width, height));
}

const TUV& PlainResource::GetTUV(long long index) const {
    // Static because the result is a reference. A reference into the table itself holds only until
    // the table is refilled.
    static const TUV whole;
    if (index < 0 || index >= static_cast<long long>(tuvs.size())) return whole;
    return tuvs[static_cast<size_t>(index)];
}

// The half-pixel shift cancels out in the difference: x0 = 0 and x1 = 31 on a width of 64 give
// (31.5 - 0.5) / 64 * 64 = 31 pixels.
PixelSize PlainResource::GetPixelSize(const TUV& tuv) const {
    return PixelSize{(tuv.bottomRight.x - tuv.topLeft.x) * width, (tuv.bottomRight.y - tuv.topLeft.y) * height};
}

// The added 0.5 moves a coordinate to the centre of its pixel: x = 15 on a width of 64 becomes
// 15.5 / 64 = 0.2421875. Both sizes must be above 0, or neither axis is converted.
TUV PlainResource::FromPixels(float x0, float y0, float x1, float y1, float w, float h) {
    if (w > 0.0f && h > 0.0f) {
        x0 = (x0 + 0.5f) / w;
        x1 = (x1 + 0.5f) / w;
        y0 = (y0 + 0.5f) / h;
        y1 = (y1 + 0.5f) / h;
    }
    return TUV(RectCorners::Box(x0, y0, x1, y1));
}

}  // namespace GUI
