/*
 * Registers the display components with the engine's type registry under text names, together with
 * the fields and operations reachable by those names. RegisterDisplayTypes is the entry point and
 * runs two groups once: camera and picture types, then the option rows, frame-rate limits and
 * apply buttons. Two templates cover rows whose classes share the same members. A name is a plain
 * string that the compiler does not compare with the class beside it, so a wrong pairing still
 * builds.
 */
#include "display/DisplayTypes.h"

#include <string>

#include "display/CameraAspectEnforcer.h"
#include "display/CameraAspectEnforcerNew.h"
#include "display/CameraAspectRatioUltimateEnforcer.h"
#include "display/CameraCopyViewportRect.h"
#include "display/EventCameraEnforcer.h"
#include "display/HDRManager.h"
#include "display/ResolutionManager.h"
#include "display/VTLApplyButtonReferences.h"
#include "display/VTLCameraSizeEnforcer.h"
#include "display/VTLFPSLimitManager.h"
#include "display/VTLFPSLimitSetter.h"
#include "display/VTLFPSLimitSettingsCycler.h"
#include "display/ep01/CustomPostprocessingSet.h"
#include "display/ep01/SpecialButtonsManager.h"
#include "display/ep04/ResolutionManager.h"
#include "engine/TypeBuilder.h"

namespace {

using engine::TypeRegistry;

// Runtime state stays out of the registry: episode 4's _unfittedSize and _fittedSize, for example,
// are private members that the component fills in itself.
void RegisterCameraFitting() {
    // The plain struct is described ahead of the components below that have it as their
    // aspectRatio field.
    TypeRegistry::Struct<display::AspectRatio>("AspectRatio")
        .Field("widthAspect", &display::AspectRatio::widthAspect)
        .Field("heightAspect", &display::AspectRatio::heightAspect);
    // The global class goes by its bare name, and the namespaced ones put a dot where C++ has a
    // double colon. These four register no fields.
    TypeRegistry::Component<VTLCameraSizeEnforcer>("VTLCameraSizeEnforcer");
    TypeRegistry::Component<VTL_Episode01::VTLCameraSizeEnforcer>("VTL_Episode01.VTLCameraSizeEnforcer");
    TypeRegistry::Component<VTL_Episode02::VTLCameraSizeEnforcer>("VTL_Episode02.VTLCameraSizeEnforcer");
    TypeRegistry::Component<VTL_Episode03::VTLCameraSizeEnforcer>("VTL_Episode03.VTLCameraSizeEnforcer");
    // This alias and the next three name instances of one template. Each instance is a type of its
    // own because of its Copy argument, so each needs its own registration.
    TypeRegistry::Component<VTL_Episode01::CameraAspectEnforcer>("VTL_Episode01.CameraAspectEnforcer")
        .Field("aspectRatio", &VTL_Episode01::CameraAspectEnforcer::aspectRatio);
    TypeRegistry::Component<VTL_Episode02::CameraAspectEnforcer>("VTL_Episode02.CameraAspectEnforcer")
        .Field("aspectRatio", &VTL_Episode02::CameraAspectEnforcer::aspectRatio);
    // Episode 3 uses two namespaces: this fitter is in Qv_Episode03, while its
    // CameraAspectEnforcerNew is in VTL_Episode03. The prefix in the string has to follow the
    // class.
    TypeRegistry::Component<Qv_Episode03::CameraAspectEnforcer>("Qv_Episode03.CameraAspectEnforcer")
        .Field("aspectRatio", &Qv_Episode03::CameraAspectEnforcer::aspectRatio);
    TypeRegistry::Component<VTL_123::CameraAspectEnforcer>("VTL_123.CameraAspectEnforcer")
        .Field("aspectRatio", &VTL_123::CameraAspectEnforcer::aspectRatio);
    // A separate class, not an instance of the template above, although it registers under the
    // same short name and the same field.
    TypeRegistry::Component<VTL_Episode04::CameraAspectEnforcer>("VTL_Episode04.CameraAspectEnforcer")
        .Field("aspectRatio", &VTL_Episode04::CameraAspectEnforcer::aspectRatio);
    // Episode 1's scenes spell this field without the leading underscore, while the three
    // registrations after it keep the underscore. All four point to the same template member, so
    // the strings must not be made uniform.
    TypeRegistry::Component<VTL_Episode01::CameraAspectEnforcerNew>("VTL_Episode01.CameraAspectEnforcerNew")
        .Field("aspectRatio", &VTL_Episode01::CameraAspectEnforcerNew::aspectRatio)
        .Field("CAMERAORTOSIZE", &VTL_Episode01::CameraAspectEnforcerNew::_CAMERAORTOSIZE);
    TypeRegistry::Component<VTL_Episode02::CameraAspectEnforcerNew>("VTL_Episode02.CameraAspectEnforcerNew")
        .Field("aspectRatio", &VTL_Episode02::CameraAspectEnforcerNew::aspectRatio)
        .Field("_CAMERAORTOSIZE", &VTL_Episode02::CameraAspectEnforcerNew::_CAMERAORTOSIZE);
    TypeRegistry::Component<VTL_Episode03::CameraAspectEnforcerNew>("VTL_Episode03.CameraAspectEnforcerNew")
        .Field("aspectRatio", &VTL_Episode03::CameraAspectEnforcerNew::aspectRatio)
        .Field("_CAMERAORTOSIZE", &VTL_Episode03::CameraAspectEnforcerNew::_CAMERAORTOSIZE);
    TypeRegistry::Component<VTL_123::CameraAspectEnforcerNew>("VTL_123.CameraAspectEnforcerNew")
        .Field("aspectRatio", &VTL_123::CameraAspectEnforcerNew::aspectRatio)
        .Field("_CAMERAORTOSIZE", &VTL_123::CameraAspectEnforcerNew::_CAMERAORTOSIZE);
    using Ultimate = CameraAspectRatioUltimateEnforcer;
    // Apply is registered as well as the fields because, with ApplyInEnable off, the component
    // does not fit the camera until Apply is called.
    TypeRegistry::Component<Ultimate>("CameraAspectRatioUltimateEnforcer")
        .Field("MyCamera", &Ultimate::MyCamera)
        .Field("WidthUnits", &Ultimate::WidthUnits)
        .Field("MinimumRatio", &Ultimate::MinimumRatio)
        .Field("ApplyInEnable", &Ultimate::ApplyInEnable)
        .Operation("Apply", &Ultimate::Apply);
    // Both cameras have to be assigned: unlike the component above, this one does not search for a
    // camera and does nothing while either is empty.
    TypeRegistry::Component<CameraCopyViewportRect>("CameraCopyViewportRect")
        .Field("ReferenceCamera", &CameraCopyViewportRect::ReferenceCamera)
        .Field("MyCamera", &CameraCopyViewportRect::MyCamera)
        .Field("CopyOrthoSize", &CameraCopyViewportRect::CopyOrthoSize);
    // Four separate types with the same single field; episode 3's is in the Qv_Episode03
    // namespace, unlike its neighbours.
    TypeRegistry::Component<VTL_Episode01::EventCameraEnforcer>("VTL_Episode01.EventCameraEnforcer")
        .Field("CameraTag", &VTL_Episode01::EventCameraEnforcer::CameraTag);
    TypeRegistry::Component<VTL_Episode02::EventCameraEnforcer>("VTL_Episode02.EventCameraEnforcer")
        .Field("CameraTag", &VTL_Episode02::EventCameraEnforcer::CameraTag);
    TypeRegistry::Component<Qv_Episode03::EventCameraEnforcer>("Qv_Episode03.EventCameraEnforcer")
        .Field("CameraTag", &Qv_Episode03::EventCameraEnforcer::CameraTag);
    TypeRegistry::Component<VTL_Episode04::EventCameraEnforcer>("VTL_Episode04.EventCameraEnforcer")
        .Field("CameraTag", &VTL_Episode04::EventCameraEnforcer::CameraTag);
    using Postprocessing = VTL_Episode01::CustomPostprocessingSet;
    // Set and Unset are registered as operations, so the effect can be switched by name as well as
    // described by its fields.
    TypeRegistry::Component<Postprocessing>("VTL_Episode01.CustomPostprocessingSet")
        .Field("IsSet", &Postprocessing::IsSet)
        .Field("FilmTexture", &Postprocessing::FilmTexture)
        .Field("CanvasTemplate", &Postprocessing::CanvasTemplate)
        .Operation("Set", &Postprocessing::Set)
        .Operation("Unset", &Postprocessing::Unset);
    TypeRegistry::Component<VTL_Episode04::HDRManager>("VTL_Episode04.HDRManager")
        .Field("_useHDR", &VTL_Episode04::HDRManager::_useHDR);
}

// Registers a resolution row for the episodes before 4. The flag is tested at run time with a
// plain if, so both branches are compiled for each Row: even a class registered with false must
// declare the four extra controls, or the build fails.
template <class Row>
void RegisterOlderResolutionRow(const std::string& name, bool withUnusedControls) {
    // The builder is kept in a variable so that the optional fields below join the same
    // registration instead of starting a second one.
    auto builder = TypeRegistry::Component<Row>(name);
    builder.Field("ResolutionClyceText", &Row::ResolutionClyceText)
        .Field("WindowedModeToggle", &Row::WindowedModeToggle)
        .Field("BackButton", &Row::BackButton)
        .Operation("CycleResolution", &Row::CycleResolution)
        .Operation("ToggleWindowedMode", &Row::ToggleWindowedMode)
        .Operation("ApplyResolutionChanges", &Row::ApplyResolutionChanges);
    // With true a row ends up with seven fields, with false three; the three operations are the
    // same in both cases.
    if (withUnusedControls) {
        builder.Field("ResolutionCycleButton", &Row::ResolutionCycleButton)
            .Field("WindowedModeText", &Row::WindowedModeText)
            .Field("WindowedModeImage", &Row::WindowedModeImage)
            .Field("ApplyButton", &Row::ApplyButton);
    }
}

// Row must have these two fields and two operations under exactly these member names. The class
// name itself may differ, which is why it is passed in as text.
template <class Row>
void RegisterFrameRateRow(const std::string& name) {
    TypeRegistry::Component<Row>(name)
        .Field("FPSLimitClyceText", &Row::FPSLimitClyceText)
        .Field("BackButton", &Row::BackButton)
        .Operation("CycleFPSLimit", &Row::CycleFPSLimit)
        .Operation("ApplyFPSLimit", &Row::ApplyFPSLimit);
}

void RegisterDisplayOptions() {
    using Episode4Row = VTL_Episode04::ResolutionManager;
    // Written out by hand because its set of fields fits neither form of the template: it has the
    // cycle button but registers no windowed-mode text, image or apply button.
    TypeRegistry::Component<Episode4Row>("VTL_Episode04.ResolutionManager")
        .Field("ResolutionCycleButton", &Episode4Row::ResolutionCycleButton)
        .Field("ResolutionClyceText", &Episode4Row::ResolutionClyceText)
        .Field("WindowedModeToggle", &Episode4Row::WindowedModeToggle)
        .Field("BackButton", &Episode4Row::BackButton)
        .Operation("CycleResolution", &Episode4Row::CycleResolution)
        .Operation("ToggleWindowedMode", &Episode4Row::ToggleWindowedMode)
        .Operation("ApplyResolutionChanges", &Episode4Row::ApplyResolutionChanges);
    // Episode 1 passes false, so its four extra controls cannot be reached by name; episodes 2 and
    // 3 pass true.
    RegisterOlderResolutionRow<VTL_Episode01::ResolutionManager>("VTL_Episode01.ResolutionManager", false);
    RegisterOlderResolutionRow<VTL_Episode02::ResolutionManager>("VTL_Episode02.ResolutionManager", true);
    RegisterOlderResolutionRow<Qv_Episode03::ResolutionManager>("Qv_Episode03.ResolutionManager", true);

    // The limit managers are registered by name alone, with no fields or operations.
    TypeRegistry::Component<VTL_Episode01::VTLFPSLimitManager>("VTL_Episode01.VTLFPSLimitManager");
    TypeRegistry::Component<VTL_Episode02::VTLFPSLimitManager>("VTL_Episode02.VTLFPSLimitManager");
    TypeRegistry::Component<Qv_Episode03::VTLFPSLimitManager>("Qv_Episode03.VTLFPSLimitManager");
    TypeRegistry::Component<VTL_Episode04::VTLFPSLimitManager>("VTL_Episode04.VTLFPSLimitManager");
    // Episode 1's class is VTLFPSLimitCycler and the others are VTLFPSLimitSettingsCycler. The
    // type and the string have to be changed together.
    RegisterFrameRateRow<VTL_Episode01::VTLFPSLimitCycler>("VTL_Episode01.VTLFPSLimitCycler");
    RegisterFrameRateRow<VTL_Episode02::VTLFPSLimitSettingsCycler>("VTL_Episode02.VTLFPSLimitSettingsCycler");
    RegisterFrameRateRow<Qv_Episode03::VTLFPSLimitSettingsCycler>("Qv_Episode03.VTLFPSLimitSettingsCycler");
    RegisterFrameRateRow<VTL_Episode04::VTLFPSLimitSettingsCycler>("VTL_Episode04.VTLFPSLimitSettingsCycler");

    // Episode 1 has a different class name here too, but the operation is called Apply in all
    // four, so a button can use the same operation name in any episode.
    TypeRegistry::Component<VTL_Episode01::VTLApplyButtonScript>("VTL_Episode01.VTLApplyButtonScript")
        .Operation("Apply", &VTL_Episode01::VTLApplyButtonScript::Apply);
    TypeRegistry::Component<VTL_Episode02::VTLApplyButtonReferences>("VTL_Episode02.VTLApplyButtonReferences")
        .Operation("Apply", &VTL_Episode02::VTLApplyButtonReferences::Apply);
    TypeRegistry::Component<Qv_Episode03::VTLApplyButtonReferences>("Qv_Episode03.VTLApplyButtonReferences")
        .Operation("Apply", &Qv_Episode03::VTLApplyButtonReferences::Apply);
    using Episode4Apply = VTL_Episode04::VTLApplyButtonReferences;
    // Episode 4 alone registers references to its two option rows and its button; the other three
    // expose nothing but Apply.
    TypeRegistry::Component<Episode4Apply>("VTL_Episode04.VTLApplyButtonReferences")
        .Field("ResoutionManager", &Episode4Apply::ResoutionManager)
        .Field("FPSLimitCycler", &Episode4Apply::FPSLimitCycler)
        .Field("ApplyButton", &Episode4Apply::ApplyButton)
        .Operation("Apply", &Episode4Apply::Apply);

    // Episode 4's setter has a field for the unlimited setting, while episode 3's registers none.
    TypeRegistry::Component<VTL_Episode04::VTLFPSLimitSetter>("VTL_Episode04.VTLFPSLimitSetter")
        .Field("SetUnlimitedFPSLimit", &VTL_Episode04::VTLFPSLimitSetter::SetUnlimitedFPSLimit);
    TypeRegistry::Component<Qv_Episode03::VTLFPSLimitSetter>("Qv_Episode03.VTLFPSLimitSetter");
    using Special = VTL_Episode01::SpecialButtonsManager;
    // Registers fields but no operations, so none of its methods can be called by name through
    // this entry.
    TypeRegistry::Component<Special>("VTL_Episode01.SpecialButtonsManager")
        .Field("MainMenuSceneName", &Special::MainMenuSceneName)
        .Field("ResolutionButton", &Special::ResolutionButton)
        .Field("ResolutionText", &Special::ResolutionText)
        .Field("WindowModeToggle", &Special::WindowModeToggle)
        .Field("WindowModeText", &Special::WindowModeText)
        .Field("WindowModeImage", &Special::WindowModeImage)
        .Field("ApplyButton", &Special::ApplyButton);
}

}  // namespace

// Has to be called explicitly, since nothing here registers itself at program start. Repeated
// calls are harmless: the static flag keeps its value between calls, and the second one returns at
// once.
void RegisterDisplayTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call arriving from within the registration would also
    // return instead of registering the types twice.
    registered = true;
    RegisterCameraFitting();
    RegisterDisplayOptions();
}
