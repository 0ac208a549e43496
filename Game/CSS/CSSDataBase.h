#pragma once
// The names of every cut-scene entity type: the definitions under "/entity/css/", sorted in byte
// order. It is rebuilt at start-up and each time the game mode is set (13086), and spawning a cut
// scene asks it first.
//
//     if (Game::GetCSSDataBase() && Game::GetCSSDataBase()->Contains("intro")) ...
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Eventable.h"

namespace Game {

class CSSDataBase : public eEventable {
public:
    static constexpr const char* FOLDER = "/entity/css/";

    CSSDataBase();
    ~CSSDataBase() override;

    void HandleEvent(const eEvent& event) override;
    void Rebuild();
    bool Contains(std::string_view name) const;
    const std::vector<std::string>& Names() const { return m_names; }

    // The application's data base, or null before start-up.
    static CSSDataBase* Instance();
    static void SetInstance(CSSDataBase* base);

private:
    std::vector<std::string> m_names;
};

inline CSSDataBase* GetCSSDataBase() { return CSSDataBase::Instance(); }

}  // namespace Game
