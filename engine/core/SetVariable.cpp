/*
 * Converts set-variables to and from text and tells listeners about changes. SetText parses into a
 * temporary and hands it to Set, which assigns and calls OnChanged only when the value differs.
 * One Parse and one Text overload per type let the template bodies serve all four types, which are
 * instantiated at the end.
 */
#include "engine/core/SetVariable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/ToString.h"

namespace xSet {
namespace {
string Lower(std::string_view text) {
    string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Parse(std::string_view text, bool& out) {
    const string lower = Lower(text);
    if (lower == "1" || lower == "true") {
        out = true;
        return true;
    }
    if (lower == "0" || lower == "false") {
        out = false;
        return true;
    }
    return false;
}

bool Parse(std::string_view text, int& out) {
    // std::from_chars does not accept a leading plus sign, so it is dropped first: "+5" reads as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused, as is a number outside
    // the range of int.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

bool Parse(std::string_view text, float& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return false;
    // from_chars also reads "inf" and "nan". They are refused here; a NaN never equals itself, so
    // Set would signal a change every time.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool Parse(std::string_view text, string& out) {
    out = string(text);
    return true;
}

string Text(bool value) { return ToString(value); }
string Text(int value) { return ToString(value); }
string Text(float value) { return ToString(value); }
string Text(const string& value) { return value; }
}  // namespace

const char* TypeName(eType type) {
    switch (type) {
        case eType::Bool: return "bool";
        case eType::Int: return "int";
        case eType::Float: return "float";
        case eType::String: return "string";
    }
    return "";
}

eAbstract::eAbstract(string name, eType type, string description)
    : m_name(std::move(name)), m_type(type), m_description(std::move(description)) {}

void eAbstract::OnChanged() {
    // A listener may add or remove listeners: call the ones present now, by handle.
    std::vector<int> handles;
    for (const auto& entry : m_listeners) handles.push_back(entry.first);
    for (int handle : handles) {
        // Each handle is looked up again, so a listener removed by an earlier one is skipped, and
        // one added meanwhile waits for the next OnChanged.
        auto at = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [handle](const auto& entry) { return entry.first == handle; });
        if (at != m_listeners.end()) {
            // The call runs on a copy: a listener that removes itself, or adds another and makes
            // the vector grow, would otherwise destroy the function being executed.
            auto listener = at->second;
            listener(*this);
        }
    }
}

int eAbstract::Listen(std::function<void(eAbstract&)> listener) {
    const int handle = m_nextHandle++;
    m_listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void eAbstract::Unlisten(int handle) {
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [handle](const auto& entry) { return entry.first == handle; }),
                      m_listeners.end());
}

template <typename T>
string eVariable<T>::Text() const {
    // The namespace must be spelled out, because the member Text hides the free overloads.
    return xSet::Text(m_value);
}

template <typename T>
string eVariable<T>::DefaultText() const {
    return xSet::Text(m_default);
}

template <typename T>
bool eVariable<T>::SetText(std::string_view text) {
    T value{};
    if (!Parse(text, value)) return false;
    // Text that parses to the current value still answers true, though nothing is signalled.
    Set(std::move(value));
    return true;
}

// The header declares these instantiations extern, so the member bodies above are compiled here,
// where the Parse and Text helpers are visible.
template class eVariable<bool>;
template class eVariable<int>;
template class eVariable<float>;
template class eVariable<string>;

}  // namespace xSet
