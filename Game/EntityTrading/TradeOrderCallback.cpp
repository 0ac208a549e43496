/*
 * Turns callbacks into text and back: saving writes the class name and then the callback's own
 * block, and loading has the factory create an object by that name, which reads the block. A class
 * must therefore be registered before a save that names it is loaded.
 */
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
    // The first creator stays; the one passed in is destroyed with the argument.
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

std::unique_ptr<TradeOrderCallback> CreateOrderCallback(const std::string& name) {
    // Tested before the factory, so "NULL" loads even when no class is registered.
    if (name == NONE) return nullptr;
    if (!Factory()) throw TradeOrderCallbackFactory::EClassNotFound(name);
    return std::unique_ptr<TradeOrderCallback>(Factory()->Create(name));
}

std::unique_ptr<TradeOrderCallback> LoadOrderCallback(xIo::xSdl::eReader& reader) {
    // The class name is written as a string, which keeps its case.
    std::unique_ptr<TradeOrderCallback> callback = CreateOrderCallback(reader.GetString());
    if (callback && reader.Peek() == xIo::xSdl::LEX_OPEN) {
        reader.begb();
        // Steps over the block's own name, so that Load starts at the first field.
        if (reader.Peek() == xIo::xSdl::LEX_IDENTIFIER || reader.Peek() == xIo::xSdl::LEX_STRING) reader.NextIdentifier();
        callback->Load(reader);
        reader.endb();
    }
    return callback;
}

}  // namespace Game::Trading
