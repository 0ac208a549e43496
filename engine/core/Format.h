#pragma once
// The engine's message builder. Positional placeholders "%1%", "%2%" ... are replaced by the
// arguments' default text (integers in decimal, floats through ToString, texts as they are); a
// placeholder may appear several times or not at all. A text without positional placeholders is
// read as a printf format whose directives take the arguments in order ("%02d-%02d").
// "%%" gives "%" in both modes. A placeholder or directive without its argument stays as written,
// so that a missing argument shows in the message instead of ending the program.
//
//     string text = format("%1% - %2%: expression failed", file, line);
//     string text = (format("%1%: type of expr%2% is wrong") % name % position).str();
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"

class format {
public:
    template <typename... Args>
    explicit format(std::string_view text, const Args&... args) : m_text(text) {
        (Add(args), ...);
    }

    template <typename T>
    format& operator%(const T& value) {
        Add(value);
        return *this;
    }

    string str() const;
    operator string() const { return str(); }  // NOLINT(google-explicit-constructor)

    // One argument with what both modes need to print it.
    struct eArgument {
        enum class eKind { Signed, Unsigned, Float, Double, Text };
        eKind kind = eKind::Text;
        long long integer = 0;        // Signed; the value of Unsigned, within its width
        unsigned bits = 32;           // width of the integer type the caller passed
        double real = 0.0;            // Float and Double
        string text;                  // Text
        string Default() const;       // the positional mode's text
    };

private:
    template <typename T>
    void Add(const T& value) {
        eArgument argument;
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            argument.text = value ? "1" : "0";
        } else if constexpr (std::is_same_v<U, char>) {
            argument.text = string(1, value);
        } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
            argument.kind = std::is_signed_v<U> ? eArgument::eKind::Signed : eArgument::eKind::Unsigned;
            argument.integer = static_cast<long long>(value);
            argument.bits = static_cast<unsigned>(sizeof(U) * 8);
        } else if constexpr (std::is_same_v<U, float>) {
            argument.kind = eArgument::eKind::Float;
            argument.real = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            argument.kind = eArgument::eKind::Double;
            argument.real = static_cast<double>(value);
        } else if constexpr (std::is_same_v<U, eTag>) {
            argument.text = value.str();
        } else if constexpr (std::is_array_v<T>) {
            argument.text = string(static_cast<const char*>(value));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            const char* text = value;
            argument.text = text ? text : "";
        } else {
            argument.text = string(std::string_view(value));
        }
        m_arguments.push_back(std::move(argument));
    }

    string m_text;
    std::vector<eArgument> m_arguments;
};
