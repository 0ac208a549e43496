#pragma once
// Reading an atom's evaluated arguments in order with the script machine's typed getters: each
// target takes the argument of its place, named "1", "2", ... in the type warning (an atom of one
// argument names it ""). The first argument of the wrong type has written the warning; the
// reading stops there and answers false, the targets after it unread.
//
//     int mode = 0;
//     string tag, zone;
//     if (!ReadScriptArguments(args, mode, tag, zone)) return 0;   // the result stays the error value
#include <span>
#include <string>

#include "engine/core/String.h"
#include "engine/dda/Value.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace ScriptArgumentsDetail {

inline bool ReadOne(string& target, const xDda::eValue& value, std::string_view position) {
    return xScript::GetStringArgument(target, value, position);
}
inline bool ReadOne(int& target, const xDda::eValue& value, std::string_view position) {
    return xScript::GetIntArgument(target, value, position);
}
inline bool ReadOne(bool& target, const xDda::eValue& value, std::string_view position) {
    return xScript::GetBoolArgument(target, value, position);
}
inline bool ReadOne(float& target, const xDda::eValue& value, std::string_view position) {
    return xScript::GetFloatArgument(target, value, position);
}

}  // namespace ScriptArgumentsDetail

template <class... T>
bool ReadScriptArguments(std::span<const xDda::eValue> args, T&... targets) {
    constexpr std::size_t count = sizeof...(T);
    if (args.size() < count) return false;
    std::size_t place = 0;
    const auto read = [&](auto& target) {
        const std::string position = count == 1 ? std::string() : std::to_string(place + 1);
        return ScriptArgumentsDetail::ReadOne(target, args[place++], position);
    };
    return (read(targets) && ...);
}

}  // namespace Game::TriggerSystem
