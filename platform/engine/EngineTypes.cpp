#include "engine/EngineTypes.h"

#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioMixerGroup.h"
#include "engine/AudioMixerSnapshot.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/PackagedImageEffects.h"
#include "engine/ParticleSystem.h"
#include "engine/PolygonCollider2D.h"
#include "engine/Rect.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/StateMachineBehaviourTable.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Color.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteState.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;

    TypeBuilder<GameObject>(TypeRegistry::Add("GameObject", TypeInfo::Kind::GameObject, typeid(GameObject)))
        .Operation("SetActive", &GameObject::SetActive);

    TypeRegistry::Struct<Color>("Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a);
    TypeRegistry::Struct<Vector2>("Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    TypeRegistry::Struct<Vector3>("Vector3")
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z);
    TypeRegistry::Struct<AnimationCurve::Key>("AnimationCurveKey")
        .Field("time", &AnimationCurve::Key::time)
        .Field("value", &AnimationCurve::Key::value)
        .Field("inTangent", &AnimationCurve::Key::inTangent)
        .Field("outTangent", &AnimationCurve::Key::outTangent);
    TypeRegistry::Struct<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys);
    TypeRegistry::Struct<MixerParameter>("MixerParameter")
        .Field("name", &MixerParameter::name)
        .Field("value", &MixerParameter::value);
    TypeRegistry::Asset<AudioMixer>("AudioMixer").Field("parameters", &AudioMixer::parameters);
    TypeRegistry::Asset<AudioMixerSnapshot>("AudioMixerSnapshot")
        .Field("mixer", &AudioMixerSnapshot::mixer)
        .Field("parameters", &AudioMixerSnapshot::parameters);
    TypeRegistry::Asset<AudioMixerGroup>("AudioMixerGroup").Field("audioMixer", &AudioMixerGroup::audioMixer);
    TypeRegistry::Asset<VideoClip>("VideoClip")
        .Field("length", &VideoClip::length)
        .Field("prepareFrames", &VideoClip::prepareFrames);
    TypeRegistry::Component<VideoPlayer>("VideoPlayer")
        .Field("source", &VideoPlayer::source)
        .Field("clip", &VideoPlayer::clip)
        .Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
    TypeRegistry::Struct<Navigation>("Navigation")
        .Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);

    TypeRegistry::Struct<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
    TypeRegistry::Component<Camera>("Camera")
        .Field("cullingMask", &Camera::cullingMask)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect);
    TypeRegistry::Struct<MaterialColor>("MaterialColor")
        .Field("name", &MaterialColor::name)
        .Field("value", &MaterialColor::value);
    TypeRegistry::Struct<MaterialFloat>("MaterialFloat")
        .Field("name", &MaterialFloat::name)
        .Field("value", &MaterialFloat::value);
    TypeRegistry::Struct<MaterialTexture>("MaterialTexture")
        .Field("name", &MaterialTexture::name)
        .Field("texture", &MaterialTexture::texture)
        .Field("offset", &MaterialTexture::offset)
        .Field("scale", &MaterialTexture::scale);
    TypeRegistry::Asset<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats)
        .Field("textures", &Material::textures);
    TypeRegistry::Component<Renderer>("Renderer")
        .Field("sharedMaterial", &Renderer::sharedMaterial)
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder);
    TypeRegistry::Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("positions", &LineRenderer::positions);
    TypeRegistry::Component<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>();
    TypeRegistry::Struct<ParticleSystem::MainModule>("ParticleSystemMainModule")
        .Field("startSpeed", &ParticleSystem::MainModule::startSpeed)
        .Field("startLifetime", &ParticleSystem::MainModule::startLifetime)
        .Field("simulationSpeed", &ParticleSystem::MainModule::simulationSpeed)
        .Field("maxParticles", &ParticleSystem::MainModule::maxParticles);
    TypeRegistry::Struct<ParticleSystem::EmissionModule>("ParticleSystemEmissionModule")
        .Field("enabled", &ParticleSystem::EmissionModule::enabled)
        .Field("rateOverTime", &ParticleSystem::EmissionModule::rateOverTime);
    TypeRegistry::Struct<ParticleSystem::ShapeModule>("ParticleSystemShapeModule")
        .Field("enabled", &ParticleSystem::ShapeModule::enabled);
    TypeRegistry::Struct<ParticleSystem::TriggerModule>("ParticleSystemTriggerModule")
        .Field("enabled", &ParticleSystem::TriggerModule::enabled)
        .Field("colliders", &ParticleSystem::TriggerModule::colliders);
    TypeRegistry::Component<ParticleSystem>("ParticleSystem")
        .Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("trigger", &ParticleSystem::trigger)
        .Field("playOnAwake", &ParticleSystem::playOnAwake);
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color);
    TypeRegistry::Component<MeshRenderer>("MeshRenderer").Base<Renderer>();
    TypeRegistry::Component<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset);
    TypeRegistry::Component<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Field("size", &BoxCollider2D::size);
    TypeRegistry::Component<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Field("radius", &CircleCollider2D::radius);
    TypeRegistry::Component<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Field("paths", &PolygonCollider2D::paths);
    TypeRegistry::Component<Rigidbody2D>("Rigidbody2D").Field("bodyType", &Rigidbody2D::bodyType);
    TypeRegistry::Asset<AudioClip>("AudioClip")
        .Field("length", &AudioClip::length)
        .Field("frequency", &AudioClip::frequency);
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", &AudioSource::volume)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
    TypeRegistry::Struct<AnimationClip>("AnimationClip")
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length);
    TypeRegistry::Struct<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("loop", &AnimatorState::loop)
        .Field("next", &AnimatorState::next)
        .Field("behaviours", &AnimatorState::behaviours);
    TypeRegistry::Struct<AnimatorCondition>("AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
    TypeRegistry::Struct<AnimatorTransition>("AnimatorTransition")
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("conditions", &AnimatorTransition::conditions);
    TypeRegistry::Asset<AnimatorController>("AnimatorController")
        .Field("animationClips", &AnimatorController::animationClips)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState);
    TypeRegistry::Component<Animator>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("onStateEntered", &Animator::onStateEntered)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    TypeRegistry::Component<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("loop", &Animation::loop)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Operation("Play", &Animation::Play)
        .Operation("Stop", &Animation::Stop);
    TypeRegistry::Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);

    TypeRegistry::Component<RectTransform>("RectTransform")
        .Field("position", &RectTransform::position)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    TypeRegistry::Struct<SpriteState>("SpriteState")
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);

    TypeRegistry::Component<Rigidbody>("Rigidbody")
        .Field("position", &Rigidbody::position)
        .Field("eulerAngles", &Rigidbody::eulerAngles)
        .Field("velocity", &Rigidbody::velocity);
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition);
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldCamera", &Canvas::worldCamera)
        .Operation("SetEnabled", &Canvas::SetEnabled);
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
    TypeRegistry::Component<Graphic>("Graphic").Field("color", &Graphic::color);
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution);
    TypeRegistry::Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Operation("SetText", &Text::SetText);
    TypeRegistry::Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
    TypeRegistry::Component<RawImage>("RawImage").Base<Graphic>().Field("material", &RawImage::material);
    TypeRegistry::Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("spriteState", &Selectable::spriteState)
        .Operation("Select", &Selectable::Select)
        .Operation("SetInteractable", &Selectable::SetInteractable);
    TypeRegistry::Component<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
    TypeRegistry::Component<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetIsOn", &Toggle::SetIsOn);
    TypeRegistry::Component<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
    TypeRegistry::Component<VignetteEffect>("VignetteEffect")
        .Field("radius", &VignetteEffect::radius)
        .Field("darkness", &VignetteEffect::darkness);
    TypeRegistry::Component<OldFilmEffect>("OldFilmEffect")
        .Field("speed", &OldFilmEffect::speed)
        .Field("luminosity", &OldFilmEffect::luminosity)
        .Field("vignette", &OldFilmEffect::vignette)
        .Field("negative", &OldFilmEffect::negative)
        .Field("texture2", &OldFilmEffect::texture2);
    TypeRegistry::Component<EventSystem>("EventSystem").Field("firstSelected", &EventSystem::firstSelected);
}

}  // namespace engine
