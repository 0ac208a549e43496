#include "engine/core/Tag.h"

#include <mutex>
#include <unordered_set>

namespace {
// Interned texts live until the process ends: global tags are built and compared during static
// initialisation and destruction, so the table must never go away before them.
struct eTagTable {
    std::mutex mutex;
    std::unordered_set<std::string> texts;
};

eTagTable& Table() {
    static eTagTable* table = new eTagTable;
    return *table;
}

const std::string* Intern(std::string_view text) {
    if (text.empty()) return nullptr;
    eTagTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    return &*table.texts.emplace(text).first;
}

const std::string& EmptyText() {
    static const std::string* empty = new std::string;
    return *empty;
}
}  // namespace

eTag::eTag(const char* text) : m_text(text ? Intern(text) : nullptr) {}
eTag::eTag(const std::string& text) : m_text(Intern(text)) {}
eTag::eTag(std::string_view text) : m_text(Intern(text)) {}

const char* eTag::c_str() const { return m_text ? m_text->c_str() : ""; }
const std::string& eTag::str() const { return m_text ? *m_text : EmptyText(); }
size_t eTag::size() const { return m_text ? m_text->size() : 0; }

bool eTag::operator<(const eTag& other) const {
    if (m_text == other.m_text) return false;
    if (!m_text) return true;
    if (!other.m_text) return false;
    return m_text->compare(*other.m_text) < 0;
}
