/*
 * Enters the core's components, their nested structs and the build settings into the type registry
 * under the names content uses. RegisterCoreTypes is the single entry and runs its body once; it
 * hands the scene components to a local helper. Fields are registered for data that content fills
 * in, operations for methods that content calls by name.
 */
#include "core/CoreTypes.h"

#include "core/BuildSettings.h"
#include "core/BuildVersionText.h"
#include "core/CrossPlatformObjectEnabling.h"
#include "core/CustomEventTrigger.h"
#include "core/PerPlatformObjectEnabling.h"
#include "core/PersistentObjectCleaner.h"
#include "core/PlatformDependedBehaviour.h"
#include "core/PlatformPlaceholders.h"
#include "core/ep01/AllowObjectInScenes.h"
#include "core/ep01/DelayedDestroyOnStart.h"
#include "core/ep01/ObjectDeactivator.h"
#include "core/ep04/ChildActivator.h"
#include "engine/TypeBuilder.h"
#include "input/NavigableMenuInputManager.h"

namespace {

void RegisterSceneComponents() {
    using engine::TypeRegistry;
    using Enabling = CrossPlatformObjectEnabling;
    // The nested struct is named with its outer class in front and describes the elements of
    // ActiveObjectsPerArchetype, registered just below.
    TypeRegistry::Struct<Enabling::ObjectsOnPlatformData>("CrossPlatformObjectEnabling.ObjectsOnPlatformData")
        .Field("Archetype", &Enabling::ObjectsOnPlatformData::Archetype)
        .Field("ObjectsActive", &Enabling::ObjectsOnPlatformData::ObjectsActive);
    // The menu reference is registered as well, so content can set it; the component searches its
    // children only when it is left empty.
    TypeRegistry::Component<Enabling>("CrossPlatformObjectEnabling")
        .Field("AllRelevantObjects", &Enabling::AllRelevantObjects)
        .Field("ActiveObjectsPerArchetype", &Enabling::ActiveObjectsPerArchetype)
        .Field("_myMenuInputManager", &Enabling::_myMenuInputManager);
    TypeRegistry::Component<PlatformDependedBehaviour>("PlatformDependedBehaviour")
        .Field("ConsolePlatforms", &PlatformDependedBehaviour::ConsolePlatforms)
        .Field("OnConsolePlatformsActiveEvent", &PlatformDependedBehaviour::OnConsolePlatformsActiveEvent)
        .Field("OnConsolePlatformsDeactiveEvent",
               &PlatformDependedBehaviour::OnConsolePlatformsDeactiveEvent);
    using PerPlatform = PerPlatformObjectEnabling;
    // Same pattern as above: the struct describes the elements of PerPlatformDataList.
    TypeRegistry::Struct<PerPlatform::PerPlatformObjectData>(
        "PerPlatformObjectEnabling.PerPlatformObjectData")
        .Field("Platform", &PerPlatform::PerPlatformObjectData::Platform)
        .Field("Objects", &PerPlatform::PerPlatformObjectData::Objects)
        .Field("ObjectsToDisable", &PerPlatform::PerPlatformObjectData::ObjectsToDisable);
    TypeRegistry::Component<PerPlatform>("PerPlatformObjectEnabling")
        .Field("PerPlatformDataList", &PerPlatform::PerPlatformDataList);
    // InvokeEvent is an operation so that a scene can call it by this string; a changed string
    // breaks the calls authored with it.
    TypeRegistry::Component<CustomEventTrigger>("CustomEventTrigger")
        .Field("Event", &CustomEventTrigger::Event)
        .Operation("InvokeEvent", &CustomEventTrigger::InvokeEvent);
    TypeRegistry::Component<VTL_Episode04::ChildActivator>("ChildActivator")
        .Operation("ActivateAllChildren", &VTL_Episode04::ChildActivator::ActivateAllChildren);
    // The registered names leave out the episode namespace, so a class of the same name in another
    // episode would claim the same entry and needs a different string.
    TypeRegistry::Component<VTL_Episode01::AllowObjectInScenes>("AllowObjectInScenes")
        .Field("Levels", &VTL_Episode01::AllowObjectInScenes::Levels);
    TypeRegistry::Component<VTL_Episode01::DelayedDestroyOnStart>("DelayedDestroyOnStart")
        .Field("DestroyAfter", &VTL_Episode01::DelayedDestroyOnStart::DestroyAfter);
    TypeRegistry::Component<VTL_Episode01::ObjectDeactivator>("ObjectDeactivator")
        .Field("ActiveSceneName", &VTL_Episode01::ObjectDeactivator::ActiveSceneName)
        .Field("ObjectToDeactivate", &VTL_Episode01::ObjectDeactivator::ObjectToDeactivate);
    // Registered without fields because it has nothing to author: it finds its text component
    // itself in Awake.
    TypeRegistry::Component<BuildVersionText>("BuildVersionText");
    TypeRegistry::Component<CustomSteamInvoker>("CustomSteamInvoker");
    TypeRegistry::Component<IOSDisableOnStart>("IOSDisableOnStart");
}

}  // namespace

void RegisterCoreTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // This type keeps its own guard, since loading the settings registers it too; whichever call
    // comes first does the work.
    Tarnwick::Data::BuildSettings::RegisterType();
    engine::TypeRegistry::Component<PersistentObjectCleaner>("PersistentObjectCleaner");
    RegisterSceneComponents();
}
