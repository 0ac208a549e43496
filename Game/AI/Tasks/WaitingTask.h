#pragma once
// A unit stands still for a while, then the task is done. Guard towers pause so between jobs, tax
// collectors too, and protecting units wait beside what they protect.
//
//     Game::AI::WaitingStaticParams pause;
//     pause.standTime = 0.8f;
//     waiting.SetParams(&pause, nullptr);
//     behaviour.SetCurrentTask(&waiting);   // done 0.8 s of game time later
//
// Saved form: {base ...} {timer 1.5} {params {stand_time 0.8}}; "timer" is the seconds still to
// run (0 when not running), read back from the loading moment. A deadline already past is due now.
#include "Game/AI/Task/StaticParams.h"
#include "Game/AI/Task/Task.h"

namespace Game::AI {

class WaitingStaticParams : public StaticParams {
public:
    WaitingStaticParams() = default;
    explicit WaitingStaticParams(float standTime) : standTime(standTime) {}
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void SetDefaults() override { standTime = -1.0f; }
    bool IsValid() const override { return standTime >= 0.0f; }

    // Seconds; -1 (not set) by default.
    float standTime = -1.0f;
};

class WaitingTask : public Task {
public:
    static const char TYPE_NAME[];
    static constexpr const char* CLASS_NAME = "class Game::AI::WaitingTask";

    std::unique_ptr<Task> Clone() const override;
    void CopyFrom(const Task& other) override;
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    bool Validate() const override { return m_params.IsValid(); }
    void SetParams(const StaticParams* params, const Success* proposal) override;
    TaskStatus Update() override;
    void Reset() override { m_params.SetDefaults(); }
    void OnStart() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    // The game-clock moment the wait ends; 0 when not running.
    uint32_t Timer() const { return m_timer; }
    const WaitingStaticParams& Params() const { return m_params; }

private:
    uint32_t m_timer = 0;
    WaitingStaticParams m_params;
};

}  // namespace Game::AI
