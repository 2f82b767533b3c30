#include "devtools/ep02/CustomLoad.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "save/CrossEpisodesData.h"

namespace VTL_Episode02 {

namespace {
const char* Flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void CustomLoad::Update() {
    if (!IsCustomInputEnabled || !engine::Input::GetKeyDown(engine::KeyCode::Tab)) {
        return;
    }
    engine::Log::Error(std::string("Loaded: IsRididuDead=") + Flag(CrossEpisodesData::IsRididuDead()) +
                       " HasLvl6Sword=" + Flag(CrossEpisodesData::HasLvl6Sword()) +
                       " HasRedCloth=" + Flag(CrossEpisodesData::HasRedCloth()));
}

}  // namespace VTL_Episode02
