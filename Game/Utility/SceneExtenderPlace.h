#pragma once
// A place in the scene extenders' list kept for a class that an area above registers later: the
// world model keeps the kingdom bot's place among its scene extenders without knowing the bot.
// The place takes its name, index and flag byte when it is kept, so the extenders after it, the
// quant order and the order of the saved blocks stay where they were; the class gives the place
// its factory when its own area registers, before or after the place is kept, and answers
// E_StaticInfo with the place's record. A scene made while no class is given holds an empty
// extender there, one that is never quanted nor stored (the test programs of the areas below).
#include <cstdint>
#include <new>

#include "engine/scene/Extender.h"

namespace Utility {

// The record of the place of that name (compared exactly), made on the first ask; it
// never moves.
xScene::eExtender::eIR_Info& SceneExtenderPlace(const char* name);
// Appends the place to the scene extenders' list now; a place already there keeps its index.
void KeepSceneExtenderPlace(const char* name, uint8_t flag = 1);
// The place's factory (null: the empty extender); scenes made from now on use it.
void FillSceneExtenderPlace(const char* name, xScene::eExtender* (*create)());
template <class T>
void FillSceneExtenderPlace() {
    FillSceneExtenderPlace(T::NAME, []() -> xScene::eExtender* { return new (std::nothrow) T; });
}
// The current scene's instance of T in the place named T::NAME, or null.
template <class T>
T* FindSceneExtenderInPlace() {
    return xScene::eExtender::SE_Get<T>(SceneExtenderPlace(T::NAME));
}

}  // namespace Utility
