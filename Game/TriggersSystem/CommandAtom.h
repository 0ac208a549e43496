#pragma once
// The atom of a mission-script command that reads a fixed list of typed arguments: Execute sets
// the error result, reads the arguments by position ("1", "2", ...; "" for a single one) with the
// readers of their types and, when every read succeeded, performs the command. It never holds the
// script and leaves the result as set first.
//
//     class eAtom_sc_fog_tag : public CommandAtom<FOG_TAG_ATOM, string, string> {
//         void Perform(const string& tag, const string& kingdom) override;
//     };
#include <span>
#include <tuple>

#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/script/Arguments.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

template <const char* AtomName, class... Args>
class CommandAtom : public xScript::eAtom {
public:
    static constexpr const char* NAME = AtomName;
    void LoadArguments(xIo::xSdl::eReader& reader) override {
        if constexpr (sizeof...(Args) > 0) LoadArgumentAtoms(reader, static_cast<int>(sizeof...(Args)));
    }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        if constexpr (sizeof...(Args) == 0) {
            Perform();
        } else {
            std::tuple<Args...> values;
            const bool read = std::apply([&](Args&... each) { return ReadScriptArguments(args, each...); }, values);
            if (read) std::apply([&](const Args&... each) { Perform(each...); }, values);
        }
        return 0;
    }

protected:
    virtual void Perform(const Args&... args) = 0;
};

}  // namespace Game::TriggerSystem
