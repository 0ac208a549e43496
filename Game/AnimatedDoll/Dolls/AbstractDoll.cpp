/*
 * Runs a doll's requests from the front of a queue, while new ones join at the back or replace a
 * queued one of the same name. Update starts an idle front and moves on once an active one has
 * ended; the concrete doll reports that end through the shared status. Requests are owned by the
 * queue, so finishing one destroys it.
 */
#include "Game/AnimatedDoll/Dolls/AbstractDoll.h"

#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AnimatedDoll::Dolls {

namespace {

// Indexed by eStatus, so the order must match the enum: "finish" at index 2 becomes STATUS_FINISH.
const char* const kStatuses[] = {"free", "working", "finish", "failed"};

// The data's child names: "meleeattack" without the underscore of the request's name.
std::unique_ptr<RequestInterface> MakeRequest(const std::string& key) {
    if (key == "move") return std::make_unique<MoveRequest>();
    if (key == "stand") return std::make_unique<StandRequest>();
    if (key == "rotate") return std::make_unique<RotateRequest>();
    if (key == "meleeattack") return std::make_unique<MeleeAttackRequest>();
    return nullptr;
}

}  // namespace

std::string AbstractDoll::FullName(const std::string& typeName) {
    std::string name = BASE_NAME;
    if (!typeName.empty()) name += "." + typeName;
    return name;
}

AbstractDoll::eStatus AbstractDoll::StatusFromName(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kStatuses[i]) return static_cast<eStatus>(i);
    xDebug::Warning(0, "AnimatedDoll/AbstractDoll", __LINE__, "unknown doll status '" + name + "', taken as \"free\"");
    return STATUS_FREE;
}

void AbstractDoll::LoadRequests(xIo::xSdl::eReader& reader) {
    reader.Walk([this](xIo::xSdl::eReaderIterator& child) {
        if (!child.Named()) return;
        std::unique_ptr<RequestInterface> request = MakeRequest(child.Token());
        if (!request) return;
        child.consumed = 1;
        request->Load(child.reader);
        // Goes straight into the queue, past AddOrReplace, so loaded requests keep the data's
        // order and may repeat a name.
        m_requests.push_back(std::move(request));
    });
}

void AbstractDoll::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("requests"))
        LoadRequests(it.reader);
    else if (cursor.Accept("status"))
        status = StatusFromName(it.reader.GetString());
    xEntity::eExtender::LoadIt(it);
}

void AbstractDoll::AddStand() { AddOrReplace(std::make_unique<StandRequest>()); }
void AbstractDoll::AddRotate(Point2 target) { AddOrReplace(std::make_unique<RotateRequest>(target)); }
void AbstractDoll::AddMove(Point2 target, float distance) { AddOrReplace(std::make_unique<MoveRequest>(target, distance)); }
void AbstractDoll::AddMeleeAttack() { AddOrReplace(std::make_unique<MeleeAttackRequest>()); }

void AbstractDoll::AddOrReplace(std::unique_ptr<RequestInterface> request) {
    if (!ReplaceSameName(request)) Enqueue(std::move(request));
}

// On true the request has been moved into the old one's place in the queue; on false it is
// untouched and the caller can still enqueue it.
bool AbstractDoll::ReplaceSameName(std::unique_ptr<RequestInterface>& request) {
    for (auto& queued : m_requests) {
        if (queued->Name() != request->Name()) continue;
        const bool wasActive = queued->active;
        queued = std::move(request);  // the old request goes here
        if (wasActive) Restart();
        return true;
    }
    return false;
}

void AbstractDoll::Enqueue(std::unique_ptr<RequestInterface> request) {
    // Only the last request can give way: with A, B queued and a job coming in, B is dropped and A
    // stays, giving A, new.
    if (!m_requests.empty() && m_requests.back() &&
        (m_requests.back()->type == RequestInterface::TYPE_STATE || request->type == RequestInterface::TYPE_JOB))
        FinishRequest(m_requests.back().get());
    m_requests.push_back(std::move(request));
}

void AbstractDoll::FinishRequest(RequestInterface* request) {
    if (request->active) {
        // Stop runs before the erase below, while the request is still in the queue for the doll
        // to look at.
        Stop();
        status = STATUS_FINISH;
        if (!m_requests.empty()) m_requests.front()->active = false;
    }
    for (auto it = m_requests.begin(); it != m_requests.end(); ++it) {
        if (it->get() == request) {
            m_requests.erase(it);
            break;
        }
    }
}

void AbstractDoll::ProcessFront() {
    // Set before Execute, so a status that Execute sets itself is not overwritten.
    status = STATUS_WORKING;
    m_requests.front()->active = true;
    Execute();
}

void AbstractDoll::Next() {
    if (m_requests.empty()) return;
    if (m_requests.front()->active) FinishRequest(m_requests.front().get());
    if (!m_requests.empty()) ProcessFront();
}

void AbstractDoll::Update() {
    if (m_requests.empty()) return;
    RequestInterface& front = *m_requests.front();
    if (!front.active) {
        // A state never ends by its status; it holds the front until a later request pushes it out
        // in Enqueue.
        Next();
    } else if (front.type != RequestInterface::TYPE_STATE &&
               (status == STATUS_FINISH || status == STATUS_FAILED)) {
        Next();
    }
}

}  // namespace Game::AnimatedDoll::Dolls
