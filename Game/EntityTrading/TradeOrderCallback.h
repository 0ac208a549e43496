#pragma once
// What delivers a bought good when its trade order completes: a recruited hero walks out of the
// guild, a bought building is put in place. Callbacks are saved by class name and rebuilt from
// one factory (registered by RegisterTrading), so an order in production survives a save.
//
// Saved form (SaveOrderCallback): the class name as a line, then the callback's own block;
// "NULL" alone for none.
//     "RecruitHeroOrderCallback"
//     {callback {guild 0x0002}}
#include <memory>
#include <string>

#include "Game/Utility/ISDLSerialized.h"
#include "Game/Utility/ObjectFactory.h"
#include "engine/dda/Server.h"
#include "engine/geometry/Vec3.h"

namespace Game::Trading {

class Commodity;

class TradeOrderCallback : public xDda::eServer, public Utility::ISDLSerialized {
public:
    string DDA_Name() const override { return "Trade order callback"; }
    // The registration name ("RecruitHeroOrderCallback").
    virtual const char* GetClassName() const = 0;
    // Delivers the good; false when nothing could be delivered to a buyer that is still there (the
    // order then pays back).
    virtual bool Process(Commodity* commodity) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual Vec3 GetDirection() const = 0;
    // A copy of the same class (the order keeps its own).
    virtual std::unique_ptr<TradeOrderCallback> Clone() const = 0;
};

using TradeOrderCallbackFactory = Utility::ObjectFactory<TradeOrderCallback>;
// The callbacks' factory; null until the first class is registered.
TradeOrderCallbackFactory* GetTradeOrderCallbackFactory();
// Registers a class under its name (a name already there keeps its creator).
template <class T>
void RegisterTradeOrderCallback(const char* name, const char* className);
void RegisterTradeOrderCallbackCreator(const char* name, std::unique_ptr<xCore::eObjectCreator<TradeOrderCallback>> creator);
// Takes a name out; the factory goes with its last name.
void UnregisterTradeOrderCallback(const char* name);

void SaveOrderCallback(const TradeOrderCallback* callback, xIo::xSdl::eWriter& writer);
// Null for "NULL"; a name the factory does not hold throws its EClassNotFound.
std::unique_ptr<TradeOrderCallback> LoadOrderCallback(xIo::xSdl::eReader& reader);
// A new callback of the class the name registers; null for "NULL"; a name the factory does not
// hold throws its EClassNotFound.
std::unique_ptr<TradeOrderCallback> CreateOrderCallback(const std::string& name);

template <class T>
void RegisterTradeOrderCallback(const char* name, const char* className) {
    RegisterTradeOrderCallbackCreator(name, std::make_unique<Utility::TrivialConstructorObjectCreator<T, TradeOrderCallback>>(className));
}

}  // namespace Game::Trading
