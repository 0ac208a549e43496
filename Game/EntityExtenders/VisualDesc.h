#pragma once
// One visual of a building's visual states (a "desc" block of the "visialstatemanager"
// definition): what it shows (an effect on a bone, an animation of a piece, a texture mode over the
// whole building), which state tags start it and which stop it.
//
//     {desc {enable "BROKING"} {disable "PEOPLE_INSIDE"} {ref "b_smoke"} {name "fx_smoke"} effect looped
//           {delay 0.5} {rndadd 1.0}}
#include <string>
#include <vector>

#include "engine/core/Tag.h"

namespace Game {

struct VisualDesc {
    enum Kind : int { KIND_NONE = 0, KIND_EFFECT = 1, KIND_ANIMATION = 2, KIND_TEXMODE_WHOLE = 3 };

    std::vector<eTag> enable;
    std::vector<eTag> disable;
    bool detachOff = false;
    // The bone of an effect, the piece's resource of an animation; refPath is it lower-cased with
    // "/" for "\".
    eTag ref;
    std::string refPath;
    bool single = false;
    float delay = 0.0f;
    float rndAdd = 0.0f;
    eTag name;
    bool looped = false;
    int kind = KIND_NONE;
};

}  // namespace Game
