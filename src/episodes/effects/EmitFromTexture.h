#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

// Takes over a particle system's emission and places each particle on one of the points picked from a
// sprite's picture when the scene was made (or between a point and the next), in the sprite's space.
class EmitFromTexture : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> SourceSpriteRenderer;
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<engine::PolygonCollider2D> PolygonCollider;
    engine::Ref<engine::GameObject> _rendererTransform;
    float _emissionRemainder = 0.0f;
    engine::EmitParams _emitParams;
    float PositionOffsetCircleRadius = 0.1f;
    int MaxPositions = 1024;
    int QuantPositions = 8;
    float AlphaThreshold = 0.5f;
    bool SampleBetweenPoints = false;
    int PositionCount = 0;
    std::vector<engine::Vector2> Positions;
    std::string DebugPreviewTexture;
    bool GizmoDrawPositions = true;
    float GizmoDrawPositionRadius = 0.01f;

    static void RegisterType();

    // The pixels of a sprite's picture: the whole texture when the sprite covers its width, else the
    // block of the sprite's rectangle. Headless sprites carry no pixels: the result is empty.
    static std::vector<engine::Color> TextureFromSprite(const std::string& sprite);
    void ClearCachedData() { Positions.clear(); }

protected:
    void Start() override;
    void Update() override;

private:
    bool initialized_ = false;
};
