#pragma once

#include "adventure/FrameworkActionListManager.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkConversation.h"
#include "adventure/FrameworkConversationAction.h"
#include "adventure/FrameworkMenuGraphic.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Ref.h"

// The studio's conversation step of episodes 2 to 4: it shows the speaking character's portrait in the
// portrait graphics of the framework menu "Conversation", then opens the conversation's options.
template <class E>
class ActionConversationExtended : public adventure::FrameworkConversationAction<E> {
public:
    using Base = adventure::FrameworkConversationAction<E>;
    using typename Base::Parameters;
    using Character = adventure::FrameworkCharacter<E>;

    static constexpr const char* kConversationMenu = "Conversation";

    bool isPlayer = false;
    engine::Ref<Character> speaker;
    engine::Ref<Character> runtimeSpeaker;
    int SpeakerConstantId = 0;
    int SpeakerParameterId = 0;

    ActionConversationExtended() {
        this->category = 4;
        this->isDisplayed = true;
        this->numSockets = 0;
        this->title = "Start conversation Extended";
        this->description =
            "Enters Conversation mode, and displays the available dialogue options in a specified "
            "conversation.";
    }

    // The speaker resolved for the current run (the game is always playing here; the authored one is the
    // editor's).
    Character* Speaker() const { return runtimeSpeaker.Get(); }

    void AssignValues(Parameters& parameters) override {
        runtimeSpeaker = this->AssignFile(parameters, SpeakerParameterId, SpeakerConstantId, speaker.Get());
        this->conversation =
            this->AssignFile(parameters, this->parameterID, this->constantID, this->conversation.Get());
        if (isPlayer) {
            runtimeSpeaker = static_cast<Character*>(adventure::FrameworkServiceLocator<E>::Player());
        }
    }

    float Run() override {
        auto* manager = adventure::FrameworkServiceLocator<E>::ActionListManager();
        adventure::FrameworkConversation<E>* conversation = this->conversation.Get();
        if (this->overrideOptions) {
            // Back from a chosen option's list: the step only hands over to End.
            if (conversation != nullptr && conversation->lastOption >= 0) {
                if (manager != nullptr) {
                    manager->ignoreNextConversationSkip = true;
                }
                return 0.0f;
            }
            if (manager != nullptr) {
                manager->ignoreNextConversationSkip = false;
            }
        }
        if (conversation == nullptr) {
            return 0.0f;
        }
        ShowPortrait();
        if (this->overrideOptions) {
            conversation->Interact(this);
        } else {
            conversation->Interact();
        }
        return 0.0f;
    }

    void Skip() override {
        auto* manager = adventure::FrameworkServiceLocator<E>::ActionListManager();
        if (manager != nullptr && manager->ignoreNextConversationSkip) {
            manager->ignoreNextConversationSkip = false;
            return;
        }
        Run();
    }

private:
    // Every portrait graphic of the conversation menu shows the speaker's portrait; without a speaker
    // they keep the one they show.
    void ShowPortrait() {
        auto* menus = adventure::FrameworkServiceLocator<E>::PlayerMenus();
        auto* menu = menus != nullptr ? menus->GetMenuWithName(kConversationMenu) : nullptr;
        const Character* current = Speaker();
        if (menu == nullptr || current == nullptr) {
            return;
        }
        using Graphic = adventure::FrameworkMenuGraphic<E>;
        for (const auto& element : menu->elements) {
            auto* graphic = dynamic_cast<Graphic*>(element.get());
            if (graphic != nullptr && graphic->graphicType == Graphic::GraphicType::DialoguePortrait) {
                graphic->graphic.Copy(current->portraitIcon);
                graphic->uiImageSprite = current->portraitIcon.GetSprite();
            }
        }
    }
};
