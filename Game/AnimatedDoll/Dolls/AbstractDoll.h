#pragma once
// An animated doll: a scripted puppet, an entity extender that works through a queue of requests
// (move, turn, stand, strike) one at a time. The queue and its rules are here; carrying a request
// out is the concrete doll's (Execute, Stop, Restart). Requests come from the doll's data:
//     {requests {move {base {type "action"}} {target 1 2} {distance 0.5}} {stand}} {status "free"}
// The doll stores nothing of its own and copies nothing from a prototype.
#include <deque>
#include <memory>
#include <string>

#include "Game/AnimatedDoll/Requests.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::AnimatedDoll::Dolls {

class AbstractDoll : public xEntity::eExtender {
public:
    static constexpr const char* BASE_NAME = "doll";
    enum eStatus { STATUS_FREE = 0, STATUS_WORKING = 1, STATUS_FINISH = 2, STATUS_FAILED = 3 };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }

    // "doll", then "." and the type name when it has one.
    static std::string FullName(const std::string& typeName);
    // "free", "working", "finish", "failed"; an unknown name reads as "free" and is reported.
    static eStatus StatusFromName(const std::string& name);

    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

    void AddStand();
    void AddRotate(Point2 target);
    void AddMove(Point2 target, float distance);
    void AddMeleeAttack();
    void AddOrReplace(std::unique_ptr<RequestInterface> request);
    void Update();

    eStatus status = STATUS_FREE;
    const std::deque<std::unique_ptr<RequestInterface>>& Requests() const { return m_requests; }

protected:
    virtual void Execute() = 0;
    virtual void Stop() = 0;
    virtual void Restart() = 0;

private:
    bool ReplaceSameName(std::unique_ptr<RequestInterface>& request);
    void Enqueue(std::unique_ptr<RequestInterface> request);
    void FinishRequest(RequestInterface* request);
    void ProcessFront();
    void Next();
    void LoadRequests(xIo::xSdl::eReader& reader);

    std::deque<std::unique_ptr<RequestInterface>> m_requests;
};

}  // namespace Game::AnimatedDoll::Dolls
