#pragma once
// Named ids: a process-wide table that gives each registered text a 32-bit number (animation
// flags "ANIM_FINISHED", script notification names ...). eNamedId holds a text and its number
// (-1 when the text is not registered); two named ids are equal by number when both have one,
// else by text.
#include <cstdint>
#include <string_view>

#include "engine/core/String.h"

class eNamedIdBase {
public:
    static constexpr int32_t INVALID = -1;

    // The number of the text: the one it has already; else `id` when given (not -1) and free,
    // otherwise the next free number.
    static int32_t Register(std::string_view text, int32_t id = INVALID);
    // The number of a registered text, or -1.
    static int32_t Find(std::string_view text);
    // The text of a number, or the empty text.
    static const string& Name(int32_t id);
    static void ResetForTests();
};

class eNamedId {
public:
    eNamedId() = default;
    // Takes the number of the text when it is registered; does not register it.
    explicit eNamedId(std::string_view text) : m_text(text), m_id(eNamedIdBase::Find(text)) {}

    int32_t Id() const { return m_id; }
    const string& Text() const { return m_text; }
    bool Valid() const { return m_id != eNamedIdBase::INVALID; }

    bool operator==(const eNamedId& other) const {
        if (Valid() && other.Valid()) return m_id == other.m_id;
        return m_text == other.m_text;
    }
    bool operator!=(const eNamedId& other) const { return !(*this == other); }

private:
    string m_text;
    int32_t m_id = eNamedIdBase::INVALID;
};
