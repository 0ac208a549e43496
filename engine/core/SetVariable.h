#pragma once
// Set-variables: named tunables of type bool, int, float or string, registered by the owning
// area's registration function (SetRegistry.h) and read at each use, so that a change made on the
// console takes effect at once. The pattern of a change is "assign only when the value differs,
// then OnChanged()", which Set() does in one call.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/String.h"

namespace xSet {

enum class eType { Bool, Int, Float, String };
// "bool", "int", "float", "string".
const char* TypeName(eType type);

class eAbstract {
public:
    eAbstract(string name, eType type, string description);
    virtual ~eAbstract() = default;
    eAbstract(const eAbstract&) = delete;
    eAbstract& operator=(const eAbstract&) = delete;

    const string& Name() const { return m_name; }
    eType Type() const { return m_type; }
    const string& Description() const { return m_description; }

    // The value as text: "1"/"0", decimal, the engine float text, the string itself.
    virtual string Text() const = 0;
    virtual string DefaultText() const = 0;
    // Reads the value from text ("1"/"0"/"true"/"false"; decimal; a float; any text). Bad text
    // changes nothing and answers false. A different value is assigned and signalled.
    virtual bool SetText(std::string_view text) = 0;
    // Back to the default, without a signal (tests).
    virtual void Reset() = 0;

    // Tells the listeners that the value changed.
    void OnChanged();
    // Listeners are called by OnChanged in the order they were added.
    int Listen(std::function<void(eAbstract&)> listener);
    void Unlisten(int handle);

private:
    string m_name;
    eType m_type;
    string m_description;
    std::vector<std::pair<int, std::function<void(eAbstract&)>>> m_listeners;
    int m_nextHandle = 1;
};

template <typename T>
struct eTypeOf;
template <>
struct eTypeOf<bool> { static constexpr eType value = eType::Bool; };
template <>
struct eTypeOf<int> { static constexpr eType value = eType::Int; };
template <>
struct eTypeOf<float> { static constexpr eType value = eType::Float; };
template <>
struct eTypeOf<string> { static constexpr eType value = eType::String; };

template <typename T>
class eVariable : public eAbstract {
public:
    eVariable(string name, T defaultValue, string description = {})
        : eAbstract(std::move(name), eTypeOf<T>::value, std::move(description)),
          m_value(defaultValue),
          m_default(std::move(defaultValue)) {}

    const T& Get() const { return m_value; }
    operator const T&() const { return m_value; }  // NOLINT(google-explicit-constructor)
    const T& Default() const { return m_default; }

    // Assigns without a signal; the caller signals with OnChanged().
    void Assign(T value) { m_value = std::move(value); }
    // Assigns when the value differs and signals; answers whether it changed.
    bool Set(T value) {
        if (value == m_value) return false;
        m_value = std::move(value);
        OnChanged();
        return true;
    }

    string Text() const override;
    string DefaultText() const override;
    bool SetText(std::string_view text) override;
    void Reset() override { m_value = m_default; }

private:
    T m_value;
    T m_default;
};

using eBool = eVariable<bool>;
using eInt = eVariable<int>;
using eFloat = eVariable<float>;
using eString = eVariable<string>;

extern template class eVariable<bool>;
extern template class eVariable<int>;
extern template class eVariable<float>;
extern template class eVariable<string>;

}  // namespace xSet
