#pragma once
// Saving an extender as the difference from its prototype (the extender of the entity's
// definition). An instance is made from the definition (MakeInstance copies the prototype's
// values) and then overwritten by its saved block, so a key missing from the block keeps the
// definition's value; Store therefore writes a key only where the instance differs:
//
//     void Mana::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
//         xEntity::eExtender::Store(w, prototype);
//         const Mana* p = Utility::PrototypeAs<Mana>(prototype);
//         Utility::StoreIfDiffers(w, "mana", *this, p, &Mana::m_mana);
//     }
//
// Without a prototype (a null one, or one of another class) every conditional key is written.
#include <string_view>

#include "engine/entity/Resource.h"
#include "engine/io/Sdl/Writer.h"

namespace Utility {

// The prototype as class T, or null.
template <class T>
const T* PrototypeAs(const eResource* prototype) {
    return dynamic_cast<const T*>(prototype);
}

// {key value} unless the prototype's value is the same.
template <class V>
void StoreIfDiffers(xIo::xSdl::eWriter& writer, std::string_view key, const V& value, const V* prototypeValue) {
    if (prototypeValue && *prototypeValue == value) return;
    writer[key] << value << xIo::xSdl::endl;
}
template <class T, class V>
void StoreIfDiffers(xIo::xSdl::eWriter& writer, std::string_view key, const T& self, const T* prototype, V T::*field) {
    StoreIfDiffers(writer, key, self.*field, prototype ? &(prototype->*field) : nullptr);
}

}  // namespace Utility
