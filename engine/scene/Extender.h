#pragma once
// The base of scene extenders: objects that live with the scene as a whole (kingdoms, quests,
// the mission's zones, the quant control). The scene creates one instance of every registered
// scene extender when it is built, calls Init on each in registration order, loads their saved
// blocks, quants them, stores them per place and calls Destroy on each, last first, before it
// dies (engine/README.md, "engine/scene").
//
// Registration: one static record per class, appended by RegisterStaticInfo from a template
// record; the position in the list is the record's index.
//
//     static xScene::eExtender::eIR_Info info;
//     xScene::eExtender::RegisterStaticInfo(info, {-1, "kingdoms", &CreateKingdoms, nullptr, 1});
//     Game::Kingdoms* k = xScene::eExtender::SE_Get<Game::Kingdoms>(info);
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/ExactCast.h"
#include "engine/core/IntrusiveChain.h"
#include "engine/dda/Server.h"
#include "engine/entity/Resource.h"

namespace xScene {

class eScene;

// Store places (a bitmask): where an extender's block is written.
constexpr int PLACE_MAP = 1;
constexpr int PLACE_MISSION = 2;
constexpr int PLACE_STATE = 4;

class eExtender : public eResource {
public:
    struct eIR_Info {
        int index = -1;                         // -1 until registered, then the position from 0
        const char* name = "";
        eExtender* (*create)() = nullptr;       // a new instance, or null when allocation fails
        void* (*second)() = nullptr;            // kept; null in every registration
        uint8_t flag = 1;                       // kept; no effect
        eIR_Info* m_next = nullptr;             // the list's link (set by the registry)
        eIR_Info* Next() const { return m_next; }
    };
    using eStaticInfo = eIR_Info;
    using eInfoList = eIntrusiveChain<eIR_Info>;

    eExtender() = default;
    eExtender(const eExtender&) = delete;
    eExtender& operator=(const eExtender&) = delete;
    ~eExtender() override = default;

    // --- registration ----------------------------------------------------------------------------
    // Copies the template's five fields into the record, appends it and sets its index. A record
    // already in the list keeps its place and index.
    static void RegisterStaticInfo(eIR_Info& record, const eIR_Info& templ);
    static eInfoList& IR_Infos();
    // The record of that registered name (compared without regard to case), or null.
    static eIR_Info* FindInfo(const std::string& name);
    // Empties the list (tests); records keep their index until registered again.
    static void ResetRegistry();

    // The current scene's instance of the record's class, or null without a scene.
    static eExtender* SE_Get(const eIR_Info& record);
    template <typename T>
    static T* SE_Get(const eIR_Info& record) {
        return ExactOrDynamicCast<T>(SE_Get(record));
    }
    // The current scene's instance at a registration index, or null.
    static eExtender* SE_Find(int index);

    // --- operations ------------------------------------------------------------------------------
    // The scene's editor page (eExtenderDDA answers itself); null for none.
    virtual xDda::eServer* DDA_Server() { return nullptr; }
    // One scene quant of `step` milliseconds (when QuantInfo's first member is not 0).
    virtual void Quant(unsigned) {}
    // Before the scene dies, last registered first: unsubscribe, stop what runs.
    virtual void Destroy() {}
    // After every scene extender of the new scene exists, in registration order: subscribe.
    virtual void Init() {}
    virtual int DdaFlags() const { return 0; }
    // (0, x) never quanted; otherwise quanted after the entities, ordered by the second member
    // (-1 before 0) and then by registration order.
    virtual std::pair<int, int> QuantInfo() const { return {1, 0}; }
    // Bitmask of PLACE_MAP, PLACE_MISSION, PLACE_STATE; 0 never stored.
    virtual int StorePlace() const { return 0; }
    // False while the extender has nothing to keep: no block of it is written then. A block that
    // only a few saves hold (what waits in a queue) is absent from the others, as from older saves.
    virtual bool StoresBlock() const { return true; }
    virtual std::string GetDebugInfo() const { return {}; }
    virtual std::string GetDump() const { return {}; }
    // Every rendered frame.
    virtual void PaintPrepare() {}
    virtual void Paint() {}
    virtual void Sync() {}
    // Reads the extender's block for one place (the reader inside the block; leaves it). The
    // default is Load.
    virtual void LoadFrom(xIo::xSdl::eReader& reader, int place);
    // Writes the extender's block contents for one place (the block is open). The default is
    // Store with no prototype.
    virtual void StoreTo(xIo::xSdl::eWriter& writer, int place);
    // The class's record.
    virtual const eIR_Info& E_StaticInfo() const = 0;

    // The registered name (from the record).
    const char* Name() const { return E_StaticInfo().name; }
};

// A scene extender that also serves a data-definition page.
class eExtenderDDA : public eExtender, public xDda::eServer {
public:
    xDda::eServer* DDA_Server() override { return this; }
};

}  // namespace xScene
