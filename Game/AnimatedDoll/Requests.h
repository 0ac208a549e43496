/*
 * Describes requests as small data objects: each constructor fixes the type, and Name returns the
 * same string as the static StaticName, so a name can be had without an object. Loading and saving
 * start in RequestInterface and reach the protected overrides here.
 */
#pragma once
// The four requests of animated dolls: move to a point within a distance, turn towards a point,
// stand (a job), strike in melee.
#include "Game/AnimatedDoll/RequestInterface.h"

namespace Game::AnimatedDoll {

// Equality compares the floats exactly, with no tolerance, so two nearly equal targets count as
// different.
struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Point2&) const = default;
};

class MoveRequest : public RequestInterface {
public:
    // Gives a request at the origin with distance 0, ready for Load to fill.
    MoveRequest() : RequestInterface(TYPE_ACTION) {}
    MoveRequest(Point2 target, float distance) : RequestInterface(TYPE_ACTION), target(target), distance(distance) {}
    static const std::string& StaticName();
    const std::string& Name() const override { return StaticName(); }
    Point2 target;
    float distance = 0.0f;

protected:
    bool LoadOwn(const std::string& key, xIo::xSdl::eReader& reader) override;
    void SaveOwn(xIo::xSdl::eWriter& writer) const override;
};

class RotateRequest : public RequestInterface {
public:
    RotateRequest() : RequestInterface(TYPE_ACTION) {}
    explicit RotateRequest(Point2 target) : RequestInterface(TYPE_ACTION), target(target) {}
    static const std::string& StaticName();
    const std::string& Name() const override { return StaticName(); }
    Point2 target;

protected:
    bool LoadOwn(const std::string& key, xIo::xSdl::eReader& reader) override;
    void SaveOwn(xIo::xSdl::eWriter& writer) const override;
};

// The one request here with TYPE_JOB, so its saved type is "job".
class StandRequest : public RequestInterface {
public:
    StandRequest() : RequestInterface(TYPE_JOB) {}
    static const std::string& StaticName();
    const std::string& Name() const override { return StaticName(); }
};

class MeleeAttackRequest : public RequestInterface {
public:
    MeleeAttackRequest() : RequestInterface(TYPE_ACTION) {}
    static const std::string& StaticName();
    const std::string& Name() const override { return StaticName(); }
};

}  // namespace Game::AnimatedDoll
