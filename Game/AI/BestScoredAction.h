#pragma once
// How an attacker picks among a unit's actions: the action with the highest score strictly above
// -0.5, the first of equal scores; -1 when none scores above -0.5. `judge(index, score)` answers
// whether the action at the index takes part (its alignment is the one wanted) and sets its score.
//
//     const int best = Game::BestScoredAction(count, [&](int i, float& score) { ... });
namespace Game {

inline constexpr float LEAST_ACTION_SCORE = -0.5f;

template <class Judge>
int BestScoredAction(int count, Judge judge) {
    int best = -1;
    float bestScore = LEAST_ACTION_SCORE;
    for (int index = 0; index < count; ++index) {
        float score = -1.0f;
        if (judge(index, score) && score > bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best;
}

}  // namespace Game
