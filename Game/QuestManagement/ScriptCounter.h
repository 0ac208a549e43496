#pragma once
// A counting test of the mission scripts: how many days have passed since it started, or how many
// buildings and units, or living tagged entities, there are. Every kind serves a quest (the
// quest's counter, chosen by kind) and the "Counter" item (one counter of each kind, the selected
// one compiled into its atom call); each kind's atom carries a counter of its own.
//
// A counter holds its target count (the editor's "count") and a started flag; the kinds add their
// own fields, page, saved form, tree label and script text.
#include <initializer_list>
#include <utility>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/IntrusiveRegistrator.h"
#include "engine/core/String.h"
#include "engine/dda/ValueInfo.h"

namespace xHelper {
class eCompiler;
}

namespace Game {

class ScriptCounter : public Utility::ISDLSerialized {
public:
    ~ScriptCounter() override = default;

    // The kind it registers under (the quest's counter type): 1 days, 2 tags, 3 raw, 4 class.
    virtual int Kind() const = 0;
    // A quest's poll while the quest is launched; nothing by default.
    virtual void Update() {}

    // Reads the kind's saved form; the base has none.
    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}
    // Started (the days kind also counts from 0 again).
    virtual void Start() { m_started = true; }
    bool IsStarted() const { return m_started; }
    bool Started() const { return m_started; }
    // What the counter measures now.
    virtual float GetValue() const = 0;
    // The kind's parameters on the page of whoever holds it (a quest, the "Counter" item).
    virtual void HandleParams() {}
    // Appends the tree label.
    virtual void Describe(string&) const {}
    // Appends the kind's atom call.
    virtual void Store(xHelper::eCompiler&) const {}

    float TargetCount() const { return m_count; }
    void SetTargetCount(float count) { m_count = count; }

protected:
    void SetStarted(bool started) { m_started = started; }
    // The target count, as the page exchanges it.
    float& TargetCountField() { return m_count; }

    // The helpers of the kinds that count entities: a text chosen from a list on the page; the
    // target count on the page ("count"); texts saved as named blocks ({kingdom "k1"}) and read
    // back from the blocks of those names, in any order, other blocks passed over.
    static void ExchangeChoice(const char* name, string& value, xDda::eBrowseFunction browse);
    void ExchangeCount();
    using NamedText = std::pair<const char*, string*>;
    static void SaveTexts(xIo::xSdl::eWriter& writer, std::initializer_list<std::pair<const char*, const string*>> texts);
    static void LoadTexts(xIo::xSdl::eReader& reader, std::initializer_list<NamedText> texts);
    // "{<atom> ", a blank and the count, each text quoted, "}".
    void StoreCall(xHelper::eCompiler& compiler, const char* atom, std::initializer_list<const string*> texts) const;

private:
    float m_count = 0.0f;
    bool m_started = false;
};

// The counter kinds, one record {kind, creator} each, looked up from the head by kind.
using ScriptCounterRegInfo = eIntrusiveRegInfo<ScriptCounter, int>;
using ScriptCounterRegistry = eIntrusiveRegistrator<ScriptCounterRegInfo, ScriptCounter>::eDef;

// The names of the kinds ("days" 1, "tags" 2, "raw" 3, "class" 4), as the "type" selectors show them.
enum ScriptCounterType : int { SCT_DAYS = 1, SCT_TAGS = 2, SCT_RAW = 3, SCT_CLASS = 4 };

}  // namespace Game
