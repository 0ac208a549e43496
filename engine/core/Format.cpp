/*
 * Turns a message text and its stored arguments into the final string. str() looks for a numbered
 * placeholder and then gives the whole text to one of two renderers, so the two styles do not mix
 * within a message. The positional renderer pastes in each argument's default text. The printf
 * renderer parses each directive, drops its length modifier and prints it through snprintf with a
 * conversion that suits the kind of argument stored.
 */
#include "engine/core/Format.h"

#include <cctype>
#include <cstdio>

#include "engine/core/ToString.h"

namespace {
using eArgument = format::eArgument;
using eKind = eArgument::eKind;

bool IsInteger(const eArgument& a) { return a.kind == eKind::Signed || a.kind == eKind::Unsigned; }
bool IsReal(const eArgument& a) { return a.kind == eKind::Float || a.kind == eKind::Double; }

// The unsigned bits of an integer argument as its own type holds them (-1 of an int is ffffffff).
unsigned long long UnsignedBits(const eArgument& a) {
    const auto value = static_cast<unsigned long long>(a.integer);
    // Shifting by 64 would be undefined, hence the separate case for full width. An int of -1 is
    // stored as a 64-bit -1; with bits at 32 the mask leaves 4294967295.
    return a.bits >= 64 ? value : value & ((1ull << a.bits) - 1);
}

long long AsSigned(const eArgument& a) {
    if (IsInteger(a)) return a.integer;
    if (IsReal(a)) return static_cast<long long>(a.real);
    return 0;
}

double AsReal(const eArgument& a) {
    if (IsReal(a)) return a.real;
    if (a.kind == eKind::Unsigned) return static_cast<double>(UnsignedBits(a));
    if (a.kind == eKind::Signed) return static_cast<double>(a.integer);
    return 0.0;
}

template <typename... T>
string Print(const string& spec, T... values) {
    // The first call only measures. The buffer then gets one character more for the terminating
    // zero, which resize cuts off again.
    const int size = std::snprintf(nullptr, 0, spec.c_str(), values...);
    if (size <= 0) return string();
    string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), values...);
    out.resize(static_cast<size_t>(size));
    return out;
}

// Positional placeholders "%N%" with N >= 1 decide the mode.
bool HasPositional(const string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != '%') continue;
        // Stepping over the pair keeps an escaped percent from opening a placeholder: "%%1%" does
        // not count as positional.
        if (text[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i + 1 && j < text.size() && text[j] == '%' && text.substr(i + 1, j - i - 1) != "0") return true;
    }
    return false;
}

string Positional(const string& text, const std::vector<eArgument>& arguments) {
    string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i + 1 && j < text.size() && text[j] == '%') {
            const unsigned long index = std::stoul(text.substr(i + 1, j - i - 1));
            if (index >= 1 && index <= arguments.size()) {
                out += arguments[index - 1].Default();
                // Continues from the closing percent, which the loop's own increment then passes.
                i = j;
                continue;
            }
        }
        // Only the percent is copied here and later rounds copy the rest, so "%9%" with two
        // arguments comes out unchanged.
        out += '%';
    }
    return out;
}

// One printf directive applied to an argument of whatever type the caller passed: the directive's
// flags, width and precision are kept and its conversion is applied to the value converted.
string Directive(const string& flags, char conversion, const eArgument& a) {
    switch (conversion) {
        case 'd':
        case 'i':
            // A text can't be passed to a numeric conversion, so it is printed as a string with
            // the same width: "%5d" given "ab" yields three spaces and "ab".
            if (a.kind == eKind::Text) return Print("%" + flags + "s", a.text.c_str());
            // Integers are stored as 64 bits whatever their first type, so the ll length is needed
            // to match what snprintf reads. Taking the unsigned conversion here prints a 32-bit
            // 4000000000 as itself, not as a negative number.
            if (a.kind == eKind::Unsigned) return Print("%" + flags + "llu", UnsignedBits(a));
            return Print("%" + flags + "lld", AsSigned(a));
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (a.kind == eKind::Text) return Print("%" + flags + "s", a.text.c_str());
            // A real number loses its fraction first: 10.7 under "%x" prints as "a".
            if (IsReal(a)) return Print("%" + flags + "ll" + conversion, static_cast<unsigned long long>(AsSigned(a)));
            return Print("%" + flags + "ll" + conversion, UnsignedBits(a));
        case 'c':
            if (a.kind == eKind::Text) return Print("%" + flags + "s", a.text.c_str());
            return Print("%" + flags + "c", static_cast<int>(AsSigned(a)));
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (a.kind == eKind::Text) return Print("%" + flags + "s", a.text.c_str());
            return Print("%" + flags + conversion, AsReal(a));
        default:  // 's', 'p' and the rest: the argument's own text
            return Print("%" + flags + "s", a.Default().c_str());
    }
}

string Printf(const string& text, const std::vector<eArgument>& arguments) {
    static const string kFlags = "-+ #0";
    static const string kLength = "hlLqjzt";
    static const string kConversions = "diuoxXcsfFeEgGaAp";
    string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        // Collects width and precision as well as the flag characters, so "%-8.3lf" leaves "-8.3"
        // here and the "l" is skipped below.
        string flags;
        while (j < text.size() && kFlags.find(text[j]) != string::npos) flags += text[j++];
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) flags += text[j++];
        if (j < text.size() && text[j] == '.') {
            flags += text[j++];
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) flags += text[j++];
        }
        while (j < text.size() && kLength.find(text[j]) != string::npos) ++j;
        // j may equal the text's size here, which compare accepts; the next line does the bounds
        // check.
        if (text.compare(j, 3, "I64") == 0) j += 3;
        // The argument index moves on only for a directive that is printed, so one left as
        // written, such as "%*d", does not use up an argument.
        if (j >= text.size() || kConversions.find(text[j]) == string::npos || next >= arguments.size()) {
            out += '%';  // not a directive, or no argument left for it: keep it as written
            continue;
        }
        out += Directive(flags, text[j], arguments[next++]);
        i = j;
    }
    return out;
}
}  // namespace

string format::eArgument::Default() const {
    switch (kind) {
        case eKind::Signed: return ToString(integer);
        // The stored value is signed, so an unsigned 64-bit number above its range would print as
        // negative without this conversion.
        case eKind::Unsigned: return ToString(UnsignedBits(*this));
        case eKind::Float: return ToString(static_cast<float>(real));
        case eKind::Double: return ToString(real);
        case eKind::Text: return text;
    }
    return text;
}

string format::str() const {
    // One numbered placeholder is enough to choose the positional mode: in "%1% of %d" the "%d"
    // stays as it is.
    return HasPositional(m_text) ? Positional(m_text, m_arguments) : Printf(m_text, m_arguments);
}
