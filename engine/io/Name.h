#pragma once
// Engine names: resource and file names kept in one spelling, so that two texts naming the same
// resource compare equal whatever case or separator the caller used.
#include <string>
#include <string_view>

namespace xIo {

struct eFileNameTag {};
struct eResourceNameTag {};

// Lower case (ASCII only: UTF-8 bytes above 0x7F are left as they are) with '\' turned into '/'.
std::string NormalizeName(std::string_view text);

// A + "/" + B with exactly one '/' at the seam (either side may already carry it); an empty side
// gives the other one unchanged.
std::string JoinName(std::string_view a, std::string_view b);

// A name stored normalised. The tag keeps file names and resource names apart in signatures.
template <class Tag>
class eName {
public:
    eName() = default;
    eName(std::string_view text) : m_text(NormalizeName(text)) {}
    eName(const std::string& text) : m_text(NormalizeName(text)) {}
    eName(const char* text) : m_text(NormalizeName(text ? text : "")) {}

    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    bool empty() const { return m_text.empty(); }
    operator const std::string&() const { return m_text; }

    eName operator+(const eName& other) const { return Joined(JoinName(m_text, other.m_text)); }
    eName& operator+=(const eName& other) {
        m_text = JoinName(m_text, other.m_text);
        return *this;
    }

    friend bool operator==(const eName& a, const eName& b) { return a.m_text == b.m_text; }
    friend auto operator<=>(const eName& a, const eName& b) { return a.m_text <=> b.m_text; }

private:
    static eName Joined(std::string text) {
        eName name;
        name.m_text = std::move(text);
        return name;
    }
    std::string m_text;
};

using eFileName = eName<eFileNameTag>;
using eResourceName = eName<eResourceNameTag>;

}  // namespace xIo
