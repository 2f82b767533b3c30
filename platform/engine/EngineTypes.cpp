#include "engine/EngineTypes.h"

#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioMixerGroup.h"
#include "engine/AudioMixerSnapshot.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeBuilder.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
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
    TypeRegistry::Asset<AudioClip>("AudioClip").Field("length", &AudioClip::length);
    TypeRegistry::Asset<AudioMixerGroup>("AudioMixerGroup").Field("audioMixer", &AudioMixerGroup::audioMixer);
    TypeRegistry::Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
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
    TypeRegistry::Component<Animator>("Animator").Operation("Play", &Animator::Play);
    TypeRegistry::Struct<Navigation>("Navigation")
        .Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);

    TypeRegistry::Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);

    TypeRegistry::Component<Camera>("Camera")
        .Field("position", &Camera::position)
        .Field("orthographicSize", &Camera::orthographicSize);
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Field("position", &RectTransform::position)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    TypeRegistry::Struct<SpriteState>("SpriteState")
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);

    TypeRegistry::Component<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
    TypeRegistry::Component<Text>("Text")
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Operation("SetText", &Text::SetText);
    TypeRegistry::Component<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount);
    TypeRegistry::Component<RawImage>("RawImage")
        .Field("material", &RawImage::material)
        .Field("color", &RawImage::color);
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
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer").Field("sprite", &SpriteRenderer::sprite);
    TypeRegistry::Component<EventSystem>("EventSystem").Field("firstSelected", &EventSystem::firstSelected);
}

}  // namespace engine
