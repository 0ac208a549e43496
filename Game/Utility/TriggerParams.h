#pragma once
// The parameters of mission-script items: each is shown and edited on the item's page, stored
// with the mission under its editor name, and compiled as one argument of the item's atom
// (StoreParams: a blank and the value - a text quoted, unescaped; an int or an enumeration in
// decimal; a float as the engine's float text). A variant's parameters are a list, handled and
// compiled head first, so the atom receives them in declaration order:
//
//     using TagAndCount = TriggerParamsList<DDATemplatedSelectParam<string, ParamNameGenerated_Tagname, &Game::GetTagsWithSpace>,
//                                           DDATemplatedParam<int, ParamNameGenerated_Countname, Utility::initial_value_ex<int, 1>>>;
//
// Kinds: DDATemplatedParam (an int, a float or an enumeration), DDATemplatedLengthParam (a float
// that is a length of the world, a radius), DDATemplatedSelectParam (a text
// chosen from a browse list), DDATemplatedSetParam (several choices of a browse list in one text,
// separated by blanks), DDATemplatedBrowserParam (a text chosen in an editor dialog, with a second
// text kept beside it for display; Dialog::Name() is the dialog's registered name).
// A quest's page is made of the same parameters; they keep the scripts' namespace.
#include <type_traits>

#include "Game/Utility/BrowserDisplayText.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "Game/Utility/MakeBrowserValueInfo.h"
#include "Game/Utility/StoreQuotedParam.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/dda/Request.h"
#include "engine/dda/ValueInfo.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

// What a parameter adds to the engine's page handling: writing itself as script arguments.
class TriggerParamBaseExtender {
public:
    virtual ~TriggerParamBaseExtender() = default;
    virtual void StoreParams(xHelper::eCompiler& compiler) const = 0;
};

template <class T, class Name, class Init = Utility::initial_value<T>>
class DDATemplatedParam : public Utility::DDATemplatedParam<T, Name, Init>, public TriggerParamBaseExtender {
public:
    void StoreParams(xHelper::eCompiler& compiler) const override {
        if constexpr (std::is_same_v<T, string>) {
            StoreQuotedParam(compiler, this->m_value);
        } else if constexpr (std::is_same_v<T, float>) {
            compiler.StoreFloat(this->m_value);
        } else {
            compiler.StoreInt(static_cast<int>(this->m_value));
        }
    }
};

// A length of the world (a radius): within +-its width, as the saved records it sets read it back
// (a negative one gives no ring). Another is refused where a mission or a save holds it, naming the
// block, and not taken from the editor.
template <class Name, class Init = Utility::initial_value<float>>
class DDATemplatedLengthParam : public DDATemplatedParam<float, Name, Init> {
public:
    bool HandleDDA() {
        constexpr float WIDTH = 2.0f * xIo::xSdl::eReader::WORLD_BOUND;
        return xDda::ExchangeWithin(Name::Name(), this->m_value, -WIDTH, WIDTH, this->Info());
    }
};

template <class T, class Name, xDda::eBrowseFunction Browse, class Init = Utility::initial_value<T>>
class DDATemplatedSelectParam : public DDATemplatedParam<T, Name, Init> {
    static_assert(std::is_same_v<T, string>, "a choice is a text");

protected:
    xDda::eValueInfo Info() const override {
        xDda::eValueInfo info = DDATemplatedParam<T, Name, Init>::Info();
        info.browse = Browse;
        return info;
    }
};

template <class T, class Name, xDda::eBrowseFunction Browse, class Init = Utility::initial_value<T>>
class DDATemplatedSetParam : public DDATemplatedSelectParam<T, Name, Browse, Init> {
public:
    // The editor's multiple choice (kind 1): it joins the choices with blanks.
    static constexpr std::uint8_t MULTIPLE_CHOICE = 1;

protected:
    xDda::eValueInfo Info() const override {
        xDda::eValueInfo info = DDATemplatedSelectParam<T, Name, Browse, Init>::Info();
        info.kind = MULTIPLE_CHOICE;
        return info;
    }
};

template <class T, class Name, class Dialog, class Init = Utility::initial_value<T>>
class DDATemplatedBrowserParam : public DDATemplatedParam<T, Name, Init> {
    static_assert(std::is_same_v<T, string>, "a dialog's choice is a text");

public:
    // What the dialog shows beside the chosen key.
    string& Display() { return m_display; }
    const string& Display() const { return m_display; }
    // Stored data (the load and store requests) carries the key as a plain text; loading or
    // storing it works the shown text out again (the key's localised text without its markup).
    // Every other request - the editor page - shows that text, with the dialog's button on the
    // key: the dialog writes the key it chose into the parameter and hands back its text.
    bool HandleDDA() {
        const xDda::eContext* ctx = xDda::eContext::current;
        const int kind = ctx ? ctx->Kind() : xDda::REQUEST_PAGE;
        if (kind != xDda::REQUEST_LOAD && kind != xDda::REQUEST_STORE) return xDda::Exchange(Name::Name(), m_display, Info());
        const bool taken = Utility::ExchangeScriptText(Name::Name(), this->m_value, DDATemplatedParam<T, Name, Init>::Info());
        m_display = BrowserDisplayText(this->m_value);
        return taken;
    }

protected:
    // The dialog's button, aimed at the key.
    xDda::eValueInfo Info() const override {
        xDda::eValueInfo info = Utility::MakeBrowserValueInfo(Dialog::Name(), const_cast<string*>(&this->m_value));
        info.word1 = DDATemplatedParam<T, Name, Init>::Info().word1;
        return info;
    }

private:
    string m_display;
};

// A parameter whose value information carries one more engine flag (value and mask), such as the
// flag 4 (0x10) some list choices are shown with.
template <class Param, int Bit>
class WithValueInfoFlag : public Param {
protected:
    xDda::eValueInfo Info() const override {
        xDda::eValueInfo info = Param::Info();
        const xDda::eValueInfo flag = xDda::eValueInfo::WithFlag(Bit, true);
        info.flags |= flag.flags;
        info.mask |= flag.mask;
        return info;
    }
};

// Handles and compiles the head, then the tail. Its StoreParams is the one of the head's and the
// tail's parameters (it overrides both).
template <class Head, class Tail>
class TriggerParamsList : public Utility::TypeListBase<Head, Tail> {
public:
    void HandleDDA() {
        Head::HandleDDA();
        Tail::HandleDDA();
    }
    void StoreParams(xHelper::eCompiler& compiler) const override {
        Head::StoreParams(compiler);
        Tail::StoreParams(compiler);
    }
};

// TriggerParams<A, B, C>: the list TriggerParamsList<A, TriggerParamsList<B, C>>; one parameter
// stands alone.
template <class Head, class... Tail>
struct TriggerParamsOf {
    using type = TriggerParamsList<Head, typename TriggerParamsOf<Tail...>::type>;
};
template <class Last>
struct TriggerParamsOf<Last> {
    using type = Last;
};
template <class... Params>
using TriggerParams = typename TriggerParamsOf<Params...>::type;

}  // namespace Game::TriggerSystem
