#pragma once
// Deleting entities. At the call the entity is marked deleted, its extenders get NC_Destroy (12),
// it is detached from the entity it hangs on (that one's extenders get NC_DownlinkDetach) and the
// entities hanging on it are detached, event 13031 is sent with it, its soft links empty, it
// leaves the tag lists (its slots become null) and Find no longer answers it. Its slot in the
// world's list stays (null) until the end of the quant, when the world's FreeDeleted frees the
// object - also when it deleted itself from its own handler. A second Delete does nothing.
namespace xEntity {

class eEntity;

enum eDeleteMode { DM_DEFAULT = 0 };

// Nothing for null, a raw entity or one already deleted.
void Delete(eEntity* entity, int mode = DM_DEFAULT);

}  // namespace xEntity
