/*
 * Writes three saved flags in one error-level log line when Tab goes down. The switch is tested
 * first and starts off, so nothing is logged until something turns it on.
 */
#include "devtools/ep02/CustomLoad.h"

#include "core/TextForm.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "save/CrossEpisodesData.h"

namespace VTL_Episode02 {

void CustomLoad::Update() {
    if (!IsCustomInputEnabled || !engine::Input::GetKeyDown(engine::KeyCode::Tab)) {
        return;
    }
    engine::Log::Error("Loaded: IsRididuDead=" + TextForm::Of(CrossEpisodesData::IsRididuDead()) +
                       " HasLvl6Sword=" + TextForm::Of(CrossEpisodesData::HasLvl6Sword()) +
                       " HasRedCloth=" + TextForm::Of(CrossEpisodesData::HasRedCloth()));
}

}  // namespace VTL_Episode02
