#include "txml/LongText.h"

#include <cstring>
#include <memory>
#include <new>
#include <thread>

namespace TXML {

LongText* LongText::MakeIn(void* room, std::string_view text) {
    auto* made = ::new (room) LongText(text.size());
    std::memcpy(reinterpret_cast<char*>(made + 1), text.data(), text.size());
    return made;
}

void LongText::Make() const {
    for (;;) {
        std::uint8_t seen = kNotMade;
        if (state.compare_exchange_strong(seen, kMaking, std::memory_order_acquire)) {
            try {
                ::new (static_cast<void*>(room)) std::string(View());
            } catch (...) {
                // Nothing was made: the next reader tries again.
                state.store(kNotMade, std::memory_order_release);
                throw;
            }
            state.store(kMade, std::memory_order_release);
            return;
        }
        if (seen == kMade)
            return;
        // Another reader is making it: a short wait, as making one string is quick.
        while (state.load(std::memory_order_acquire) == kMaking)
            std::this_thread::yield();
    }
}

void LongText::Destroy() {
    if (state.load(std::memory_order_acquire) == kMade)
        std::destroy_at(std::launder(reinterpret_cast<std::string*>(room)));
    state.store(kNotMade, std::memory_order_relaxed);
}

}  // namespace TXML
