#include "engine/core/ConsoleCapture.h"

#include <algorithm>
#include <mutex>

namespace xConsole {
namespace {
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<eCapture*>& Active() {
    static std::vector<eCapture*> active;
    return active;
}
}  // namespace

eCapture::eCapture() {
    std::lock_guard<std::mutex> lock(Mutex());
    Active().push_back(this);
}

eCapture::~eCapture() {
    std::lock_guard<std::mutex> lock(Mutex());
    auto& active = Active();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void eCapture::Record(const string& text, int mode, eRGBAColor colour) {
    std::lock_guard<std::mutex> lock(Mutex());
    for (eCapture* capture : Active()) capture->m_pieces.push_back({text, mode, colour});
}

string eCapture::Text() const {
    string text;
    for (const ePiece& piece : m_pieces) text += piece.text;
    return text;
}

std::vector<string> eCapture::Lines() const {
    std::vector<string> lines;
    const string text = Text();
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace xConsole
