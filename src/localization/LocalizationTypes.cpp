/*
 * Registers the localization's components, structs and data assets with the engine's type registry
 * under the names that content uses. Two templates hold the fields that the text assigners share,
 * and the concrete types chain their own fields onto them. One guarded entry point runs everything
 * and ends with the registrations of the four episodes. The strings are the names content refers
 * to, so they must stay in step with it even when a C++ member is renamed.
 */
#include "localization/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/LocalizationDataManager.h"
#include "localization/LocalizationInputKeyUITextAssign.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/LocalizationSpriteRendererLocalAssign.h"
#include "localization/LocalizationSpriteUIImageAssign.h"
#include "localization/LocalizationUITextAssign.h"
#include "localization/LocalizationUITextAssignMultipleKey.h"
#include "localization/ep01/LocalizationTypes.h"
#include "localization/ep02/LocalizationTypes.h"
#include "localization/ep03/LocalizationTypes.h"
#include "localization/ep04/LocalizationTypes.h"

namespace {

// Returns the builder it was given, so that the caller can chain further fields onto the same
// type. &T::Text names an inherited member, so it is a pointer to a member of the base class and
// not of T; the field type is therefore spelled out instead of being deduced from that pointer.
template <class T>
engine::TypeBuilder<T>& TextAssignFields(engine::TypeBuilder<T>& type) {
    return type.template Field<engine::Ref<engine::Text>>("Text", &T::Text)
        .template Field<bool>("ShouldSubscribeAndSetupInEnable", &T::ShouldSubscribeAndSetupInEnable)
        .template Field<bool>("ShouldSubscribeAndSetupOnFirstExternalSetup",
                              &T::ShouldSubscribeAndSetupOnFirstExternalSetup)
        .Operation("ClearText", &T::ClearText);
}

// The key member is passed in because the assigners keep their key under different names,
// ContentKey in one and NoneKey in the other. ParamsLength is not registered, as the single-key
// base counts Params again on enable.
template <class T>
void RegisterSingleKeyTextAssign(const char* name, std::string T::*key, const char* keyName) {
    auto type = engine::TypeRegistry::Component<T>(name);
    TextAssignFields(type)
        .Field(keyName, key)
        .template Field<std::vector<std::string>>("Params", &T::Params)
        .template Field<bool>("LocalizeParameters", &T::LocalizeParameters)
        .Operation("SetRawValueExplicit", &T::SetRawValueExplicit);
}

}  // namespace

void RegisterLocalizationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations run, so a call made from within one of them returns at once.
    registered = true;
    using engine::TypeRegistry;
    LocalizationDataManager::RegisterType();
    TypeRegistry::Component<LocalizationRuntimeManager>("LocalizationRuntimeManager")
        .Operation("ExplicitOnChangeLanguage", &LocalizationRuntimeManager::ExplicitOnChangeLanguage);
    RegisterSingleKeyTextAssign<LocalizationUITextAssign>(
        "LocalizationUITextAssign", &LocalizationUITextAssign::ContentKey, "ContentKey");
    RegisterSingleKeyTextAssign<LocalizationInputKeyUITextAssign>(
        "LocalizationInputKeyUITextAssign", &LocalizationInputKeyUITextAssign::NoneKey, "NoneKey");
    TypeRegistry::Struct<LocalizationPiece>("LocalizationPiece")
        .Field("KeyOrRawValue", &LocalizationPiece::KeyOrRawValue)
        .Field("Params", &LocalizationPiece::Params)
        .Field("IsKey", &LocalizationPiece::IsKey);
    using Multiple = LocalizationUITextAssignMultipleKey;
    auto multiple = TypeRegistry::Component<Multiple>("LocalizationUITextAssignMultipleKey");
    TextAssignFields(multiple)
        .Field("Pieces", &Multiple::Pieces)
        .Operation("ExternalSetup", &Multiple::ExternalSetup);
    using Image = LocalizationSpriteUIImageAssign;
    // The alias stands for the assigner here, so &Image::Image is its reference to the image and
    // not a member of engine::Image.
    TypeRegistry::Component<Image>("LocalizationSpriteUIImageAssign")
        .Field("ContentKey", &Image::ContentKey)
        .Field("Image", &Image::Image)
        .Operation("SetupKeyAndLocalize", &Image::SetupKeyAndLocalize);
    using Renderer = LocalizationSpriteRendererLocalAssign;
    TypeRegistry::Component<Renderer>("LocalizationSpriteRendererLocalAssign")
        .Field("SpriteRenderer", &Renderer::SpriteRenderer)
        .Field("Sprites", &Renderer::Sprites);
    // The episodes' functions share this function's name, so the namespace is needed: an
    // unqualified call would come back here and return at the guard.
    VTL_Episode01::RegisterLocalizationTypes();
    VTL_Episode02::RegisterLocalizationTypes();
    Qv_Episode03::RegisterLocalizationTypes();
    VTL_Episode04::RegisterLocalizationTypes();
}
