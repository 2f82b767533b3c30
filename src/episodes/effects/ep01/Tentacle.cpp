/*
 * Lays a line's points out along the object's right axis and offsets them along its up axis by a
 * travelling sine. Start caches the object and draws the line straight through
 * ReinitializeTentacle; after that FixedUpdate advances CurrentTime and UpdateTentacle rewrites
 * each point from it.
 */
#include "episodes/effects/ep01/Tentacle.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void Tentacle::RegisterType() {
    engine::TypeRegistry::Component<Tentacle>("VTL_Episode01.Tentacle")
        .Field("MyLineRenderer", &Tentacle::MyLineRenderer)
        .Field("SineDataRight", &Tentacle::SineDataRight)
        .Field("ShouldAttenuateAmplitudeByPointIndex", &Tentacle::ShouldAttenuateAmplitudeByPointIndex)
        .Field("TentacleLengthInWorldUnits", &Tentacle::TentacleLengthInWorldUnits)
        .Field("LineRendererPointCount", &Tentacle::LineRendererPointCount)
        .Field("DeltaTimeBetweenPoints", &Tentacle::DeltaTimeBetweenPoints)
        .Field("TimeScale", &Tentacle::TimeScale)
        .Field("CurrentTime", &Tentacle::CurrentTime)
        .Field("StartWidth", &Tentacle::StartWidth)
        .Field("EndWidth", &Tentacle::EndWidth);
}

void Tentacle::Start() {
    _myTransform = GetGameObject();
    ReinitializeTentacle();
}

void Tentacle::ReinitializeTentacle() {
    _lastPointCount = LineRendererPointCount;
    engine::LineRenderer* line = MyLineRenderer.Get();
    const engine::GameObject* own = _myTransform.Get();
    if (line == nullptr || own == nullptr) {
        return;
    }
    line->SetPositionCount(LineRendererPointCount);
    const engine::Vector3 origin = own->Position();
    // The length is divided by the number of points, not of gaps: a length of 100 with 50 points
    // gives steps of 2 and a last point at 98. The guard avoids dividing by zero.
    const engine::Vector3 step =
        own->Right() *
        (LineRendererPointCount > 0 ? TentacleLengthInWorldUnits / LineRendererPointCount : 0.0f);
    for (int i = 0; i < LineRendererPointCount; ++i) {
        line->SetPosition(i, origin + step * static_cast<float>(i));
    }
}

void Tentacle::FixedUpdate() {
    CurrentTime += static_cast<float>(engine::Time::DeltaTime());
    // This is the engine's global time scale, not the TimeScale field; near zero the points are
    // left as they stand.
    if (std::abs(engine::Time::TimeScale()) > 0.001) {
        UpdateTentacle(CurrentTime);
    }
}

void Tentacle::UpdateTentacle(float totalTime) {
    engine::LineRenderer* line = MyLineRenderer.Get();
    const engine::GameObject* own = _myTransform.Get();
    if (line == nullptr || own == nullptr) {
        return;
    }
    // The count can change while running, and the line has to be resized before points are written
    // at the new indices.
    if (LineRendererPointCount != _lastPointCount) {
        line->SetPositionCount(LineRendererPointCount);
        _lastPointCount = LineRendererPointCount;
    }
    line->startWidth = StartWidth;
    line->endWidth = EndWidth;
    const int n = LineRendererPointCount;
    // Returning here keeps a count of zero or less out of the division below.
    if (n <= 0) {
        return;
    }
    // Position and axes are read again at each step, so the line follows the object as it moves
    // and turns.
    const engine::Vector3 origin = own->Position();
    const engine::Vector3 step = own->Right() * (TentacleLengthInWorldUnits / n);
    const engine::Vector3 up = own->Up();
    for (int i = 0; i < n; ++i) {
        // Each point samples the wave a little further on in time: with TimeScale 2, totalTime 3
        // and a spacing of 1, point 4 is evaluated at 10. TimeScale affects the speed of the wave
        // but not the spacing between points.
        float w = SineDataRight.GetValue(TimeScale * totalTime + i * DeltaTimeBetweenPoints);
        // With 5 points the weights are 0, 0.25, 0.5, 0.75 and 1.
        if (ShouldAttenuateAmplitudeByPointIndex) {
            // A one-point tentacle has no tip to grow towards: its root stays still.
            w *= n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        }
        line->SetPosition(i, origin + step * static_cast<float>(i) + up * w);
    }
}

}  // namespace VTL_Episode01
