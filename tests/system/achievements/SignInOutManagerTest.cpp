/*
 * Drives SignInOutManager through its two buttons and checks what the player would see: which
 * button shows, whether the blocking canvas is up and what the ended event reports. The fixture
 * builds the object tree by hand, hands it to the component and runs one step before a test body
 * starts. Tests then click a button and let world time pass, since most answers come from the
 * services or from a poll and not from the click. A derived fixture changes only the platform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "achievements/SignInOutManager.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "core/SafeEventListener.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "services/MobileGameServices.h"

using engine::LogLevel;
using services::MobileGameServices;

namespace {

// The launcher's sign-in buttons, their root and the blocking canvas.
class SignInOutManagerTest : public ::testing::Test {
protected:
    // The platform reaches the world through its constructor options, so it is fixed before any
    // object or component exists.
    explicit SignInOutManagerTest(engine::RuntimePlatform platform = engine::RuntimePlatform::Android)
        : world_(Options(platform)) {}

    // Static because it runs in the initializer list, before any member of the fixture has been
    // constructed.
    static engine::testing::TestWorld::Options Options(engine::RuntimePlatform platform) {
        engine::testing::TestWorld::Options options;
        options.platform = platform;
        return options;
    }

    void SetUp() override {
        engine::GameObject* object = world_.CreateObject("SignInOut");
        root_ = world_.CreateObject("Buttons", object);
        logIn_ = world_.CreateWith<engine::Button>("LogIn", root_);
        logOut_ = world_.CreateWith<engine::Button>("LogOut", root_);
        blocking_ = world_.CreateObject("Blocking", object);
        // Starts hidden, so a canvas found active later was raised by a request.
        blocking_->SetActive(false);
        manager_ = object->AddComponent<SignInOutManager>();
        // These fields must be filled before the Step below, so that the first frame already finds
        // the buttons, their root and the canvas.
        manager_->ButtonsRootObject = root_;
        manager_->LogInButton = logIn_;
        manager_->LogOutButton = logOut_;
        manager_->SignInOutBlockingCanvas = blocking_;
        manager_->OnSignedInEnded.AddListener(
            Brindlemark::SafeEventListener<bool>::Bind<&SignInOutManagerTest::OnEnded>(this));
        world_.Step();
    }

    // Keeps the results in order, so a test can check both how often a request ended and how.
    void OnEnded(bool signedIn) { ended_.push_back(signedIn); }

    engine::testing::TestWorld world_;
    engine::LogCapture log_;
    engine::GameObject* root_ = nullptr;
    engine::Button* logIn_ = nullptr;
    engine::Button* logOut_ = nullptr;
    engine::GameObject* blocking_ = nullptr;
    SignInOutManager* manager_ = nullptr;
    std::vector<bool> ended_;
};

class DesktopSignInOutManagerTest : public SignInOutManagerTest {
protected:
    DesktopSignInOutManagerTest() : SignInOutManagerTest(engine::RuntimePlatform::WindowsPlayer) {}
};

TEST_F(SignInOutManagerTest, ASignInBlocksTheLauncherUntilTheServicesAnswer) {
    EXPECT_TRUE(root_->ActiveSelf());
    // The component traces its normal progress at Error level, so the checks ask for that level
    // although nothing has failed.
    EXPECT_TRUE(log_.Has(LogLevel::Error,
                         "TNW - SignInOutManager - OnTargetPlatformChangedListener - set active True"));
    EXPECT_TRUE(logIn_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(logOut_->GetGameObject()->ActiveSelf());

    logIn_->onClick.Invoke();
    EXPECT_TRUE(log_.Has(LogLevel::Error, "TNW SIOM OnLogInClicked"));
    EXPECT_TRUE(blocking_->ActiveSelf());
    EXPECT_FALSE(logIn_->interactable);
    EXPECT_TRUE(manager_->IsSignInRequestActive);

    world_.RunFor(1.0);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "TNW SIOM User logged in successfully."));
    EXPECT_FALSE(blocking_->ActiveSelf());
    EXPECT_TRUE(logIn_->interactable);
    EXPECT_TRUE(manager_->IsSignedIn());
    // Exactly one entry: the sign-in ended once, and nothing was reported during start-up.
    EXPECT_EQ(ended_, std::vector<bool>{true});
    EXPECT_FALSE(logIn_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(logOut_->GetGameObject()->ActiveSelf());

    // Signing out has no answer of its own: the next poll ends the request.
    logOut_->onClick.Invoke();
    EXPECT_TRUE(blocking_->ActiveSelf());
    world_.RunFor(1.1);
    EXPECT_FALSE(blocking_->ActiveSelf());
    EXPECT_FALSE(manager_->IsSignedIn());
    EXPECT_TRUE(logOut_->interactable);
    EXPECT_TRUE(logIn_->GetGameObject()->ActiveSelf());
}

TEST_F(SignInOutManagerTest, ARefusedSignInUnblocksSignedOut) {
    // Has to be set before time runs on, because the services answer the click during RunFor.
    MobileGameServices::SetRefusesLogin(true);
    logIn_->onClick.Invoke();
    world_.RunFor(1.0);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "TNW SIOM User login failed."));
    EXPECT_FALSE(blocking_->ActiveSelf());
    EXPECT_TRUE(logIn_->interactable);
    EXPECT_FALSE(manager_->IsSignedIn());
    EXPECT_EQ(ended_, std::vector<bool>{false});
}

TEST_F(SignInOutManagerTest, PressingSignInWhenSignedInEndsTheRequestAtOnce) {
    TarnwickGameServicesManager::Instance().SignIn();
    world_.RunFor(1.0);
    // Drops anything reported for the sign-in above, so the single true expected below belongs to
    // the click.
    ended_.clear();
    logIn_->onClick.Invoke();
    EXPECT_FALSE(blocking_->ActiveSelf()) << "answered in the same frame";
    EXPECT_FALSE(manager_->IsSignInRequestActive);
    EXPECT_EQ(ended_, std::vector<bool>{true});
}

TEST_F(DesktopSignInOutManagerTest, OffAndroidTheComponentHidesItself) {
    // The one step taken in SetUp is enough for the component to switch its object off.
    EXPECT_FALSE(manager_->GetGameObject()->ActiveSelf());
    logIn_->onClick.Invoke();
    EXPECT_FALSE(log_.Contains("TNW SIOM OnLogInClicked")) << "no listener was added";
    EXPECT_FALSE(log_.Contains("OnTargetPlatformChangedListener"));
}

}  // namespace
