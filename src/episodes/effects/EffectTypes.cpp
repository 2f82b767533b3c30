/*
 * Puts the effect components into the type registry under text names, with the fields and
 * operations that can be reached by name. RegisterEffectTypes is the entry point: it first runs
 * the helper that lists the screen effects' members here, then calls the static RegisterType of
 * the other classes, which list their own. Classes that exist for several episodes receive their
 * full name from this call, while the others carry it themselves. The order matters where one type
 * builds on or looks for another, so shared bases and parallax layers come before their users.
 */
#include <string>

#include "engine/TypeBuilder.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/effects/AlphaTweenCurve.h"
#include "episodes/effects/AlphaTweenCurveLineRenderer.h"
#include "episodes/effects/AlphaTweenCurveSprite.h"
#include "episodes/effects/ChildSpriteLayerSetter.h"
#include "episodes/effects/CloudGenerator.h"
#include "episodes/effects/CloudMover.h"
#include "episodes/effects/ColorTweenMultipleSprites.h"
#include "episodes/effects/CopyRotation.h"
#include "episodes/effects/CoroutinedAlpha.h"
#include "episodes/effects/EmitFromCustomPaths.h"
#include "episodes/effects/EmitFromTexture.h"
#include "episodes/effects/EnableScriptsTimed.h"
#include "episodes/effects/EnableScriptsTimedInterval.h"
#include "episodes/effects/FilmGrainScreenFilter.h"
#include "episodes/effects/LineRendererSlicing.h"
#include "episodes/effects/MultipleSpriteSequence.h"
#include "episodes/effects/ParticleSystemSetter.h"
#include "episodes/effects/ParticleTriggerEnter.h"
#include "episodes/effects/PreserveScreenCenter.h"
#include "episodes/effects/RandomSprite.h"
#include "episodes/effects/RedScaleScreenFilter.h"
#include "episodes/effects/RendererHelper.h"
#include "episodes/effects/RendererSortingOrderByZ.h"
#include "episodes/effects/RotateTransform.h"
#include "episodes/effects/ScaleByCurve.h"
#include "episodes/effects/SetSortingOrder.h"
#include "episodes/effects/SetValueBehaviour.h"
#include "episodes/effects/ShakeManager.h"
#include "episodes/effects/ShockWaveScreenDistortion.h"
#include "episodes/effects/SineRotate.h"
#include "episodes/effects/Train.h"
#include "episodes/effects/UnscaledRotateZ.h"
#include "episodes/effects/VTLFlipObjectScript.h"
#include "episodes/effects/VTLFloatScript.h"
#include "episodes/effects/VTLLighthouseScript.h"
#include "episodes/effects/VTLObjectRotator.h"
#include "episodes/effects/VTLParallax2D.h"
#include "episodes/effects/VTLRainVFXController.h"
#include "episodes/effects/VTLSpriteFader.h"
#include "episodes/effects/ep01/AnimationCurveFlicker.h"
#include "episodes/effects/ep01/CoroutinedTweenInvoker.h"
#include "episodes/effects/ep01/SineData.h"
#include "episodes/effects/ep01/SinglePositionInterpolation.h"
#include "episodes/effects/ep01/SpriteRendererCoroutinedAlpha.h"
#include "episodes/effects/ep01/Tentacle.h"
#include "episodes/effects/ep01/TweenExtendedBase.h"
#include "episodes/effects/ep01/UIElementCoroutinedPosition.h"
#include "episodes/effects/ep01/UIGraphicCoroutinedAlpha.h"
#include "episodes/effects/ep02/PierBoatController.h"
#include "episodes/effects/ep04/CloudMoverEp04.h"

namespace episodes {

namespace {

// Both film grain classes go through this one list, so they cannot drift apart. A class used as
// Filter must have SCShader, TimeX, Value and SetValue under exactly these names, or the
// instantiation does not compile. The registered name is passed in because the template cannot
// derive it from the class.
template <class Filter>
void RegisterFilmGrain(const std::string& name) {
    engine::TypeRegistry::Component<Filter>(name)
        .Field("SCShader", &Filter::SCShader)
        .Field("TimeX", &Filter::TimeX)
        .Field("Value", &Filter::Value)
        .Operation("SetValue", &Filter::SetValue);
}

// These classes have their members listed here through member pointers, so renaming a member
// breaks the build until the pointer is changed too. The quoted name is separate: changing only
// that still compiles, but the member is then known to the registry under another name.
// EffectsTypes.cpp repeats these lists, so a member added here has to be added there as well for
// both to agree.
void RegisterScreenEffectTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<RedScaleScreenFilter>("RedScaleScreenFilter")
        .Field("SCShader", &RedScaleScreenFilter::SCShader);
    RegisterFilmGrain<FilmGrainScreenFilter>("FilmGrainScreenFilter");
    // The namespace is part of the registered name, which keeps this class distinct from the film
    // grain filter registered just before it.
    RegisterFilmGrain<VTL_Episode04::FilmGrainScreenFilter>("VTL_Episode04.FilmGrainScreenFilter");
    using Wave = ShockWaveScreenDistortion;
    // The alias shortens only the member pointers; the registry gets the full class name. LoopOnce
    // is registered as an operation, unlike the values around it, because it is a method.
    TypeRegistry::Component<Wave>("ShockWaveScreenDistortion")
        .Field("SCShader", &Wave::SCShader)
        .Field("TimeX", &Wave::TimeX)
        .Field("PosX", &Wave::PosX)
        .Field("PosY", &Wave::PosY)
        .Field("Value", &Wave::Value)
        .Field("Size", &Wave::Size)
        .Field("LoopOnEnable", &Wave::LoopOnEnable)
        .Field("StartEndLoopValue", &Wave::StartEndLoopValue)
        .Field("UseAnimCurve", &Wave::UseAnimCurve)
        .Field("Curve", &Wave::Curve)
        .Field("Duration", &Wave::Duration)
        .Operation("LoopOnce", &Wave::LoopOnce);
    using Keeper = PreserveScreenCenter;
    // Besides its settings, the keeper registers CachedCenter, ScreenSize and TransformReferences
    // as fields, so they can be reached by name like the settings. Its four operations cover
    // choosing a target and caching or updating the centre.
    TypeRegistry::Component<Keeper>("PreserveScreenCenter")
        .Field("CenterableEffect", &Keeper::CenterableEffect)
        .Field("CacheOnEnable", &Keeper::CacheOnEnable)
        .Field("UseTransform", &Keeper::UseTransform)
        .Field("ReferenceTransform", &Keeper::ReferenceTransform)
        .Field("ReferenceCamera", &Keeper::ReferenceCamera)
        .Field("CachedCenter", &Keeper::CachedCenter)
        .Field("ScreenSize", &Keeper::ScreenSize)
        .Field("TransformReferences", &Keeper::TransformReferences)
        .Operation("SwitchToNextTarget", &Keeper::SwitchToNextTarget)
        .Operation("GoToTargetAtIndex", &Keeper::GoToTargetAtIndex)
        .Operation("CacheCenter", &Keeper::CacheCenter)
        .Operation("UpdateCenter", &Keeper::UpdateCenter);
    // TweenValue is registered by name next to StartOnEnable, so the type offers a field for
    // starting on enable as well as an operation.
    TypeRegistry::Component<SetValueBehaviour>("SetValueBehaviour")
        .Field("Target", &SetValueBehaviour::Target)
        .Field("Duration", &SetValueBehaviour::Duration)
        .Field("ResetOnDisable", &SetValueBehaviour::ResetOnDisable)
        .Field("ValueRange", &SetValueBehaviour::ValueRange)
        .Field("UseCurve", &SetValueBehaviour::UseCurve)
        .Field("Curve", &SetValueBehaviour::Curve)
        .Field("StartOnEnable", &SetValueBehaviour::StartOnEnable)
        .Operation("TweenValue", &SetValueBehaviour::TweenValue);
}

}  // namespace

// Each call adds one or more types, and a new effect class needs its own call here as well as its
// include above. Nothing in this function remembers an earlier run, so the caller decides how
// often the registrations happen.
void RegisterEffectTypes() {
    // Full-screen filters, the value driver and the centre keeper.
    RegisterScreenEffectTypes();
    // Alpha, colour and timed switches.
    EnableScriptsTimed::RegisterType();
    EnableScriptsTimedInterval::RegisterType();
    // Pairs such as this one register an episode 3 and an episode 4 class under the same short
    // name. The namespace before the dot tells them apart, so the quoted prefix has to match the
    // class being called; a wrong prefix would still compile.
    Qv_Episode03::VTLLighthouseScript::RegisterType("Qv_Episode03.VTLLighthouseScript");
    VTL_Episode04::VTLLighthouseScript::RegisterType("VTL_Episode04.VTLLighthouseScript");
    Qv_Episode03::VTLSpriteFader::RegisterType("Qv_Episode03.VTLSpriteFader");
    VTL_Episode04::VTLSpriteFader::RegisterType("VTL_Episode04.VTLSpriteFader");
    VTL_Episode01::AnimationCurveFlicker::RegisterType();
    AlphaTweenCurve::RegisterType();
    AlphaTweenCurveSprite::RegisterType();
    AlphaTweenCurveLineRenderer::RegisterType();
    ColorTweenMultipleSprites::RegisterType();
    // CoroutinedAlpha has a pure virtual SetAlpha and cannot be created itself. It is registered
    // for the fields, operations and routine that its sprite and graphic versions share, so it has
    // to stay ahead of them.
    CoroutinedAlpha::RegisterType();
    VTL_Episode01::SpriteRendererCoroutinedAlpha::RegisterType();
    VTL_Episode01::UIGraphicCoroutinedAlpha::RegisterType();
    VTL_Episode01::UIElementCoroutinedPosition::RegisterType();
    MultipleSpriteSequence::RegisterType();
    // Particles.
    EmitFromCustomPaths::RegisterType();
    EmitFromTexture::RegisterType();
    ParticleSystemSetter::RegisterType();
    ParticleTriggerEnter::RegisterType();
    Qv_Episode03::VTLRainVFXController::RegisterType("Qv_Episode03.VTLRainVFXController");
    VTL_Episode04::VTLRainVFXController::RegisterType("VTL_Episode04.VTLRainVFXController");
    // Clouds, parallax and movers; the layers before the movers that find them.
    Qv_Episode03::VTLParallax2D::RegisterType("Qv_Episode03.VTLParallax2D");
    VTL_Episode04::VTLParallax2D::RegisterType("VTL_Episode04.VTLParallax2D");
    // The three movers are instances of one template, and the episode number decides their fields:
    // this one registers six, the next two add RandomizeMoveSpeed, MinSpeed and MaxSpeed.
    VTL_Episode02::CloudMover::RegisterType("VTL_Episode02.CloudMover");
    Qv_Episode03::VTLCloudMover::RegisterType("Qv_Episode03.VTLCloudMover");
    VTL_Episode04::VTLCloudMover::RegisterType("VTL_Episode04.VTLCloudMover");
    // Each generator works with the mover of its own episode number, and those movers are
    // registered by now.
    VTL_Episode02::CloudGenerator::RegisterType("VTL_Episode02.CloudGenerator");
    Qv_Episode03::VTLCloudGenerator::RegisterType("Qv_Episode03.VTLCloudGenerator");
    VTL_Episode04::VTLCloudGenerator::RegisterType("VTL_Episode04.VTLCloudGenerator");
    // This is not the episode 4 instance of the mover template registered above: its RegisterType
    // takes no name, where the template's requires one.
    VTL_Episode04::CloudMoverEp04::RegisterType();
    VTL_Episode02::PierBoatController::RegisterType();
    Train::RegisterType();
    // Rotators and floating motion.
    VTL_Episode01::SineRotate::RegisterType("VTL_Episode01.SineRotate");
    VTL_Episode02::SineRotate::RegisterType("VTL_Episode02.SineRotate");
    Qv_Episode03::SineRotate::RegisterType("Qv_Episode03.SineRotate");
    VTL_Episode04::SineRotate::RegisterType("VTL_Episode04.SineRotate");
    Qv_Episode03::VTLObjectRotator::RegisterType("Qv_Episode03.VTLObjectRotator");
    VTL_Episode04::VTLObjectRotator::RegisterType("VTL_Episode04.VTLObjectRotator");
    Qv_Episode03::VTLFloatScript::RegisterType("Qv_Episode03.VTLFloatScript");
    VTL_Episode04::VTLFloatScript::RegisterType("VTL_Episode04.VTLFloatScript");
    RotateTransform::RegisterType();
    UnscaledRotateZ::RegisterType();
    CopyRotation::RegisterType();
    VTLFlipObjectScript::RegisterType();
    // Curve shakes, line shapes, tweens and sorting.
    ShakeManager::RegisterType();
    ScaleByCurve::RegisterType();
    VTL_Episode01::SineData::RegisterType();
    VTL_Episode01::Tentacle::RegisterType();
    LineRendererSlicing::RegisterType();
    // Registered directly, with a name but no fields or operations, so the type is known to the
    // registry and nothing on it can be reached by name through this entry.
    engine::TypeRegistry::Component<VTL_Episode01::TweenExtendedBase>("VTL_Episode01.TweenExtendedBase");
    VTL_Episode01::SinglePositionInterpolation::RegisterType();
    VTL_Episode01::CoroutinedTweenInvoker::RegisterType();
    SetSortingOrder::RegisterType();
    RendererSortingOrderByZ::RegisterType();
    Qv_Episode03::ChildSpriteLayerSetter::RegisterType("Qv_Episode03.ChildSpriteLayerSetter");
    VTL_Episode04::ChildSpriteLayerSetter::RegisterType("VTL_Episode04.ChildSpriteLayerSetter");
    RandomSprite::RegisterType();
    RendererHelper::RegisterType();
    RendererHelperChildren::RegisterType();
    // The qualifier matters: without it this call would repeat the RendererHelper registration two
    // lines up.
    VTL_Episode04::RendererHelper::RegisterType();
}

}  // namespace episodes
