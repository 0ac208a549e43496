#pragma once
// The base of the candidate filters that tasks use while collecting candidates: applied to each
// entity of some list, a filter appends those that pass to the candidate list it fills.
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class Task;

class TestFunctor {
public:
    TestFunctor(Task& task, std::vector<xEntity::eEntity*>& candidates) : task(task), candidates(candidates) {}
    virtual ~TestFunctor() = default;

    Task& task;
    std::vector<xEntity::eEntity*>& candidates;
};

}  // namespace Game::AI
