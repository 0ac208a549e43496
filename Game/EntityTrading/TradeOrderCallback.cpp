#include "Game/EntityTrading/TradeOrderCallback.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {
constexpr const char* NONE = "NULL";

TradeOrderCallbackFactory*& Factory() {
    static TradeOrderCallbackFactory* factory = nullptr;
    return factory;
}
}  // namespace

TradeOrderCallbackFactory* GetTradeOrderCallbackFactory() { return Factory(); }

void RegisterTradeOrderCallbackCreator(const char* name, std::unique_ptr<xCore::eObjectCreator<TradeOrderCallback>> creator) {
    if (Factory() && Factory()->Has(name)) return;
    xCore::RegisterShared(Factory(), string(name), std::move(creator));
}

void UnregisterTradeOrderCallback(const char* name) { xCore::UnregisterShared(Factory(), string(name)); }

void SaveOrderCallback(const TradeOrderCallback* callback, xIo::xSdl::eWriter& writer) {
    writer << (callback ? callback->GetClassName() : NONE) << xIo::xSdl::endl;
    if (!callback) return;
    writer.begb("callback");
    callback->Save(writer);
    writer.endbl();
}

std::unique_ptr<TradeOrderCallback> LoadOrderCallbackNamed(const std::string& name, xIo::xSdl::eReader& reader) {
    if (name == NONE) return nullptr;
    if (!Factory()) throw TradeOrderCallbackFactory::EClassNotFound(name);
    std::unique_ptr<TradeOrderCallback> callback = Factory()->Create(name);
    if (reader.Peek() == xIo::xSdl::LEX_OPEN) {
        reader.begb();
        if (reader.Peek() == xIo::xSdl::LEX_IDENTIFIER || reader.Peek() == xIo::xSdl::LEX_STRING) reader.NextIdentifier();
        callback->Load(reader);
        reader.endb();
    }
    return callback;
}

std::unique_ptr<TradeOrderCallback> LoadOrderCallback(xIo::xSdl::eReader& reader) {
    // The class name is written as a string, which keeps its case.
    const std::string name = reader.GetString();
    return LoadOrderCallbackNamed(name, reader);
}

}  // namespace Game::Trading
