/*
 * Keeps one process-wide list of extender records and turns a record into its instance in the
 * current scene. Registration hands out the list position as the index, and the same number then
 * selects the instance in the scene's eExtenders. The default per-place load and store ignore the
 * place.
 */
#include "engine/scene/Extender.h"

#include <strings.h>

#include "engine/scene/Extenders.h"
#include "engine/scene/Scene.h"

namespace xScene {

void eExtender::RegisterStaticInfo(eIR_Info& record, const eIR_Info& templ) {
    if (IR_Infos().Contains(record)) return;
    record.name = templ.name;
    record.create = templ.create;
    record.second = templ.second;
    record.flag = templ.flag;
    IR_Infos().Append(record);
    // The count already includes the new record, so the third one registered gets index 2.
    record.index = static_cast<int>(IR_Infos().Count()) - 1;
}

eExtender::eInfoList& eExtender::IR_Infos() {
    static eInfoList list;
    return list;
}

eExtender::eIR_Info* eExtender::FindInfo(const std::string& name) {
    for (eIR_Info& info : IR_Infos()) {
        if (strcasecmp(info.name, name.c_str()) == 0) return &info;
    }
    return nullptr;
}

void eExtender::ResetRegistry() { IR_Infos().Reset(); }

eExtender* eExtender::SE_Get(const eIR_Info& record) {
    eScene* scene = eScene::the;
    if (!scene || record.index < 0) return nullptr;
    eExtender* extender = scene->Extenders().E_Get(record.index);
    // A record registered after the scene was built has no instance in it.
    return extender && &extender->E_StaticInfo() == &record ? extender : nullptr;
}

eExtender* eExtender::SE_Find(int index) {
    eScene* scene = eScene::the;
    // Unlike SE_Get, this compares no record: the caller gets whatever class sits at that index.
    return scene ? scene->Extenders().E_Get(index) : nullptr;
}

void eExtender::LoadFrom(xIo::xSdl::eReader& reader, int) { Load(reader); }

void eExtender::StoreTo(xIo::xSdl::eWriter& writer, int) { Store(writer, nullptr); }

}  // namespace xScene
