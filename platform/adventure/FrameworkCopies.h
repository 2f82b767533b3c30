#pragma once

// Every framework class of one episode's copy, named in that copy's namespace. The copies
// are the same templates instantiated with their episode's traits, so each namespace has
// types and class-level state of its own. RegisterTypes() makes the copy's classes known to
// the engine's reflection.
#define ADVENTURE_FRAMEWORK_COPY(NS, N)                                                       \
    namespace NS {                                                                            \
    using Ep = ::adventure::Ep<N>;                                                            \
    using EngineVersionHandler = ::adventure::EngineVersionHandler<Ep>;                       \
    using FrameworkAction = ::adventure::FrameworkAction<Ep>;                                 \
    using FrameworkActionEnd = ::adventure::FrameworkActionEnd<Ep>;                           \
    using FrameworkActionList = ::adventure::FrameworkActionList<Ep>;                         \
    using FrameworkActionListAsset = ::adventure::FrameworkActionListAsset<Ep>;               \
    using FrameworkActionListAssetManager = ::adventure::FrameworkActionListAssetManager<Ep>; \
    using FrameworkActionListManager = ::adventure::FrameworkActionListManager<Ep>;           \
    using FrameworkActionParameter = ::adventure::FrameworkActionParameter<Ep>;               \
    using FrameworkCharacter = ::adventure::FrameworkCharacter<Ep>;                           \
    using FrameworkCheckAction = ::adventure::FrameworkCheckAction<Ep>;                       \
    using FrameworkConstantID = ::adventure::FrameworkConstantID<Ep>;                         \
    using FrameworkConversation = ::adventure::FrameworkConversation<Ep>;                     \
    using FrameworkConversationAction = ::adventure::FrameworkConversationAction<Ep>;         \
    using FrameworkCursorManager = ::adventure::FrameworkCursorManager<Ep>;                   \
    using FrameworkCutscene = ::adventure::FrameworkCutscene<Ep>;                             \
    using FrameworkDialog = ::adventure::FrameworkDialog<Ep>;                                 \
    using FrameworkEventManager = ::adventure::FrameworkEventManager<Ep>;                     \
    using FrameworkGlobalVariables = ::adventure::FrameworkGlobalVariables<Ep>;               \
    using FrameworkHelpers = ::adventure::FrameworkHelpers<Ep>;                               \
    using FrameworkHotspot = ::adventure::FrameworkHotspot<Ep>;                               \
    using FrameworkInputCheckAction = ::adventure::FrameworkInputCheckAction<Ep>;             \
    using FrameworkInteraction = ::adventure::FrameworkInteraction<Ep>;                       \
    using FrameworkInventoryManager = ::adventure::FrameworkInventoryManager<Ep>;             \
    using FrameworkLevelData = ::adventure::FrameworkLevelData<Ep>;                           \
    using FrameworkLevelStorage = ::adventure::FrameworkLevelStorage<Ep>;                     \
    using FrameworkLocalVariables = ::adventure::FrameworkLocalVariables<Ep>;                 \
    using FrameworkMainCamera = ::adventure::FrameworkMainCamera<Ep>;                         \
    using FrameworkMainData = ::adventure::FrameworkMainData<Ep>;                             \
    using FrameworkMarker = ::adventure::FrameworkMarker<Ep>;                                 \
    using FrameworkMenu = ::adventure::FrameworkMenu<Ep>;                                     \
    using FrameworkMenuButton = ::adventure::FrameworkMenuButton<Ep>;                         \
    using FrameworkMenuElement = ::adventure::FrameworkMenuElement<Ep>;                       \
    using FrameworkMenuGraphic = ::adventure::FrameworkMenuGraphic<Ep>;                       \
    using FrameworkMenuInventoryBox = ::adventure::FrameworkMenuInventoryBox<Ep>;             \
    using FrameworkMenuLabel = ::adventure::FrameworkMenuLabel<Ep>;                           \
    using FrameworkMenuManager = ::adventure::FrameworkMenuManager<Ep>;                       \
    using FrameworkMenuSavesList = ::adventure::FrameworkMenuSavesList<Ep>;                   \
    using FrameworkOptions = ::adventure::FrameworkOptions<Ep>;                               \
    using FrameworkPersistentEngine = ::adventure::FrameworkPersistentEngine<Ep>;             \
    using FrameworkPlayer = ::adventure::FrameworkPlayer<Ep>;                                 \
    using FrameworkPlayerCursor = ::adventure::FrameworkPlayerCursor<Ep>;                     \
    using FrameworkPlayerData = ::adventure::FrameworkPlayerData<Ep>;                         \
    using FrameworkPlayerInput = ::adventure::FrameworkPlayerInput<Ep>;                       \
    using FrameworkPlayerInteraction = ::adventure::FrameworkPlayerInteraction<Ep>;           \
    using FrameworkPlayerMenus = ::adventure::FrameworkPlayerMenus<Ep>;                       \
    using FrameworkReferences = ::adventure::FrameworkReferences<Ep>;                         \
    using FrameworkRuntimeInventory = ::adventure::FrameworkRuntimeInventory<Ep>;             \
    using FrameworkRuntimeVariables = ::adventure::FrameworkRuntimeVariables<Ep>;             \
    using FrameworkSaveData = ::adventure::FrameworkSaveData<Ep>;                             \
    using FrameworkSaveFile = ::adventure::FrameworkSaveFile<Ep>;                             \
    using FrameworkSaveSystem = ::adventure::FrameworkSaveSystem<Ep>;                         \
    using FrameworkSceneChanger = ::adventure::FrameworkSceneChanger<Ep>;                     \
    using FrameworkSceneInfo = ::adventure::FrameworkSceneInfo<Ep>;                           \
    using FrameworkSceneSettings = ::adventure::FrameworkSceneSettings<Ep>;                   \
    using FrameworkScriptData = ::adventure::FrameworkScriptData<Ep>;                         \
    using FrameworkSeams = ::adventure::FrameworkSeams<Ep>;                                   \
    using FrameworkServiceLocator = ::adventure::FrameworkServiceLocator<Ep>;                 \
    using FrameworkSettingsManager = ::adventure::FrameworkSettingsManager<Ep>;               \
    using FrameworkSound = ::adventure::FrameworkSound<Ep>;                                   \
    using FrameworkSoundAction = ::adventure::FrameworkSoundAction<Ep>;                       \
    using FrameworkSpeech = ::adventure::FrameworkSpeech<Ep>;                                 \
    using FrameworkSpeechAction = ::adventure::FrameworkSpeechAction<Ep>;                     \
    using FrameworkSpeechManager = ::adventure::FrameworkSpeechManager<Ep>;                   \
    using FrameworkStateHandler = ::adventure::FrameworkStateHandler<Ep>;                     \
    using FrameworkVariablesManager = ::adventure::FrameworkVariablesManager<Ep>;             \
    using MultiSceneChecker = ::adventure::MultiSceneChecker<Ep>;                             \
    using SubScene = ::adventure::SubScene<Ep>;                                               \
    inline void RegisterTypes() {                                                             \
        ::adventure::FrameworkTypes<Ep>::Register();                                          \
    }                                                                                         \
    }
