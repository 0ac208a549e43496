#pragma once
// A request of an animated doll (move, turn, stand, strike): its stop and active flags and its
// type, with the saved form
//     {base {type "action"} {stop} {activate}}
// followed by the request's own keys. "stop" and "activate" are written only when set. Load reads
// the keys in any order and passes over others.
#include <string>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::AnimatedDoll {

class RequestInterface {
public:
    enum eType { TYPE_STATE = 0, TYPE_ACTION = 1, TYPE_JOB = 2 };

    explicit RequestInterface(eType type) : type(type) {}
    virtual ~RequestInterface() = default;

    // Reads the items of the current block (the request's own block), then leaves it.
    virtual void Load(xIo::xSdl::eReader& reader);
    virtual void Save(xIo::xSdl::eWriter& writer) const;
    virtual const std::string& Name() const = 0;

    // "state", "action", "job"; an unknown name reads as "state" and is reported.
    static const char* TypeName(eType type);
    static eType TypeFromName(const std::string& name);

    bool stop = false;
    bool active = false;
    eType type;

protected:
    // A key of the request's own (after "base"); true when taken.
    virtual bool LoadOwn(const std::string&, xIo::xSdl::eReader&) { return false; }
    virtual void SaveOwn(xIo::xSdl::eWriter&) const {}
};

}  // namespace Game::AnimatedDoll
