/*
 * Uses three parallel lists as one stack of body states: Record pushes the newest and trims the
 * oldest, Rewind pops the newest. indexVal must equal the length of each list, so any change to
 * one has to be made to all of them. Update does one or the other in a frame, depending on the R
 * key.
 */
#include "devtools/ep01/TimeKeeper.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

namespace VTL_Episode01 {

void TimeKeeper::Start() {
    rb = GetComponent<engine::Rigidbody>();
}

void TimeKeeper::Update() {
    engine::Log::Error("CCOUNTER JE " + engine::FormatShortest(counter));
    const auto delta = static_cast<float>(engine::Time::DeltaTime());
    if (!engine::Input::GetKey(engine::KeyCode::R)) {
        if (counter < timeLimitInSeconds) {
            counter += delta;
        }
        isRewinding = false;
    } else if (counter > 0.0f) {
        engine::Log::Warning("Counter je " + engine::FormatShortest(counter));
        counter += 5.0f * delta;
        isRewinding = true;
        Rewind();
    }
    // Recording during a rewind would push back the frame just popped, and playback would get
    // nowhere. The flag stays set while R is held, even after the frames run out.
    if (!isRewinding) {
        Record();
    }
}

void TimeKeeper::Rewind() {
    engine::Rigidbody* body = rb.Get();
    if (indexVal <= 0 || body == nullptr) {
        return;
    }
    // Lowering the count first makes it the index of the newest frame: with 5 held, entry 4 is
    // restored and then erased, leaving 4.
    --indexVal;
    const auto at = static_cast<std::size_t>(indexVal);
    body->position = positionVal[at];
    body->eulerAngles = rotationVal[at];
    body->velocity = velocityVal[at];
    positionVal.erase(positionVal.begin() + indexVal);
    rotationVal.erase(rotationVal.begin() + indexVal);
    velocityVal.erase(velocityVal.begin() + indexVal);
}

void TimeKeeper::Record() {
    const engine::Rigidbody* body = rb.Get();
    if (body == nullptr) {
        return;
    }
    positionVal.push_back(body->position);
    rotationVal.push_back(body->eulerAngles);
    velocityVal.push_back(body->velocity);
    ++indexVal;
    // The index counts the frames held, so dropping the oldest frame lowers it with the lists.
    if (listLimit >= 0 && indexVal > listLimit) {
        // With a limit of 100 the 101st frame gives an excess of 1; a limit lowered during play
        // drops several at once. A negative limit skips the trimming.
        const auto excess = static_cast<std::ptrdiff_t>(indexVal - listLimit);
        positionVal.erase(positionVal.begin(), positionVal.begin() + excess);
        rotationVal.erase(rotationVal.begin(), rotationVal.begin() + excess);
        velocityVal.erase(velocityVal.begin(), velocityVal.begin() + excess);
        indexVal = listLimit;
    }
}

}  // namespace VTL_Episode01
