#include "StdLibrary/Std/FunctionName.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace StdLib {
namespace {

bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool StartsWithWord(std::string_view s, size_t at, std::string_view word) {
    if (s.substr(at, word.size()) != word) return false;
    const size_t after = at + word.size();
    return after >= s.size() || !IsIdentChar(s[after]);
}

// The index just after the bracket group that opens at `at`. Angle brackets count only outside
// parentheses, where a '<' or '>' may be a comparison or an operator's name. A group that never
// closes runs to the end.
size_t SkipGroup(std::string_view s, size_t at) {
    std::vector<char> closers;
    for (size_t i = at; i < s.size(); ++i) {
        const char c = s[i];
        const bool inAngles = !closers.empty() && closers.back() == '>';
        if (c == '(') closers.push_back(')');
        else if (c == '[') closers.push_back(']');
        else if (c == '{') closers.push_back('}');
        else if (c == '<' && (closers.empty() || inAngles)) closers.push_back('>');
        else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
            if (closers.empty()) return i + 1;
        }
    }
    return s.size();
}

// Reads "operator..." at `at` into `component`; returns the index after it.
size_t ReadOperator(std::string_view s, size_t at, std::string& component) {
    size_t i = at + std::strlen("operator");
    size_t k = i;
    while (k < s.size() && s[k] == ' ') ++k;
    if (s.substr(k, 2) == "()" || s.substr(k, 2) == "[]") {
        component = "operator" + std::string(s.substr(k, 2));
        return k + 2;
    }
    if (s.substr(k, 2) == "\"\"") {  // a literal suffix: operator""_km
        size_t e = k + 2;
        while (e < s.size() && s[e] == ' ') ++e;
        while (e < s.size() && IsIdentChar(s[e])) ++e;
        component = "operator" + std::string(s.substr(k, e - k));
        return e;
    }
    for (std::string_view word : {"new", "delete", "co_await"}) {
        if (StartsWithWord(s, k, word)) {
            size_t e = k + word.size();
            std::string name = "operator " + std::string(word);
            if (s.substr(e, 2) == "[]") {
                name += "[]";
                e += 2;
            } else if (s.substr(e, 3) == " []") {
                name += "[]";
                e += 3;
            }
            component = name;
            return e;
        }
    }
    constexpr std::string_view symbols = "+-*/%^&|~!=<>,";
    if (k < s.size() && symbols.find(s[k]) != std::string_view::npos) {
        size_t e = k;
        while (e < s.size() && symbols.find(s[e]) != std::string_view::npos) ++e;
        component = "operator" + std::string(s.substr(k, e - k));
        return e;
    }
    // A conversion operator: the type runs to the parameter list.
    size_t e = k;
    while (e < s.size() && s[e] != '(') e = (s[e] == '<') ? SkipGroup(s, e) : e + 1;
    std::string type(s.substr(k, e - k));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    component = type.empty() ? "operator" : "operator " + type;
    return e;
}

struct ParsedName {
    std::string name;
    size_t end = 0;
    bool isFunction = false;  // followed by its own parameter list
};

// Reads a qualified name at `at`: components joined by "::", each optionally followed by
// template arguments (dropped) or, for the scope of a local entity, a parameter list (dropped).
ParsedName ReadName(std::string_view s, size_t at) {
    ParsedName result;
    size_t i = at;
    while (i < s.size()) {
        std::string component;
        if (StartsWithWord(s, i, "operator")) {
            i = ReadOperator(s, i, component);
        } else if (s[i] == '~' || IsIdentStart(s[i])) {
            const size_t begin = i;
            if (s[i] == '~') ++i;
            while (i < s.size() && IsIdentChar(s[i])) ++i;
            component = std::string(s.substr(begin, i - begin));
            if (i < s.size() && s[i] == '<') i = SkipGroup(s, i);
        } else if (s[i] == '{' || s[i] == '<') {  // {anonymous}, <lambda(int)>
            const size_t end = SkipGroup(s, i);
            component = std::string(s.substr(i, end - i));
            if (component.rfind("<lambda", 0) == 0) component = "<lambda>";
            i = end;
        } else {
            break;
        }
        result.name += component;
        if (i < s.size() && s[i] == '(') {
            const size_t end = SkipGroup(s, i);
            if (s.substr(end, 2) == "::") {
                result.name += "::";
                i = end + 2;
                continue;
            }
            result.end = end;
            result.isFunction = true;
            return result;
        }
        if (s.substr(i, 2) == "::") {
            result.name += "::";
            i += 2;
            continue;
        }
        break;
    }
    result.end = i;
    return result;
}

bool IsOperatorLikeKeyword(const std::string& name) {
    return name == "decltype" || name == "sizeof" || name == "alignof" || name == "noexcept" ||
           name == "typeof" || name == "__typeof__" || name == "__attribute__";
}

}  // namespace

std::string QualifiedFunctionName(const char* prettyFunction) {
    if (!prettyFunction) return {};
    std::string_view s(prettyFunction);
    if (const size_t with = s.find(" [with "); with != std::string_view::npos) s = s.substr(0, with);

    // Walk the declaration: names that are not followed by a parameter list are the return type
    // and specifiers; the first name that is, is the function. A parenthesis outside a name
    // groups a declarator ("void (* GetHandler())(int)") and is stepped into.
    std::string last;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (StartsWithWord(s, i, "operator") || c == '~' || c == '{' || c == '<' || IsIdentStart(c)) {
            ParsedName parsed = ReadName(s, i);
            if (parsed.end <= i) {
                ++i;
                continue;
            }
            if (parsed.isFunction && !IsOperatorLikeKeyword(parsed.name)) return parsed.name;
            last = std::move(parsed.name);
            i = parsed.end;
        } else {
            ++i;
        }
    }
    // No parameter list of its own: a lambda ("Game::Init()::<lambda()>") ends the text.
    if (!last.empty()) return last;
    return std::string(s);
}

const char* ShortFunctionName(const char* name) {
    if (!name) return "";
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

}  // namespace StdLib
