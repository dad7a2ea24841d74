/*
 * Checks which links are allowed and how opening links, vibrating and quitting behave without real
 * hardware. The fixture replaces the system's way of opening a URL with one that records it, so
 * `opened` shows what was let through. The opener and the shake hook are static state, so they are
 * taken away after each test.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/LinkPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace device_test {
namespace {

using namespace eng;

// Capitals in the scheme, a user name and a port are accepted. A blank or line break refuses the
// link wherever it stands, even in front.
TEST(LinkPolicyTest, OnlyWebLinksWithAHostAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/page", true},
        {"https://user@example.com:8080/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=game", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"  https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string why;
        EXPECT_EQ(LinkPolicy::allows(c.url, &why), c.allowed);
        // The reason is filled in exactly when the link is refused; an allowed one leaves it
        // empty.
        EXPECT_EQ(why.empty(), c.allowed);
    }
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener captures this fixture, so it must not stay installed once the fixture is
        // gone.
        Device::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        Device::setUrlOpener(nullptr);
        Device::setShakeHook(nullptr);
    }
    std::vector<std::string> opened;
};

TEST_F(DeviceTest, RefusedLinksAreLoggedAndNeverReachTheSystem) {
    std::vector<std::string> errors;
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // A refusal shows in three places: the result, the untouched `opened` list and a single error
    // naming the link.
    EXPECT_FALSE(Device::openUrl("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("file:///home/player/.ssh/id_rsa"), std::string::npos);

    EXPECT_TRUE(Device::openUrl("https://example.com/app"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/app"});
    EXPECT_EQ(Device::lastOpenedUrl(), "https://example.com/app");
}

TEST_F(DeviceTest, HeadlessLinksAreKeptButNotOpened) {
    Device::setUrlOpener(nullptr);  // the system's way, which a run without an app treats as headless
    EXPECT_TRUE(Device::openUrl("https://example.com/headless"));
    EXPECT_EQ(Device::lastOpenedUrl(), "https://example.com/headless");
}

TEST_F(DeviceTest, VibrationWithoutAMotorShakesThroughTheHook) {
    std::vector<float> shakes;
    Device::setShakeHook([&](float seconds) { shakes.push_back(seconds); });
    // Compared as a difference, so vibrations counted earlier in the same process do not matter.
    int before = Device::vibrationCount();
    Device::vibrate();
    Device::vibrate();
    EXPECT_EQ(Device::vibrationCount(), before + 2);
    // The hook runs once for each call, and is given the length of the vibration in seconds.
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_FLOAT_EQ(shakes[0], Device::kVibrationSeconds);
}

TEST_F(DeviceTest, QuitAsksTheRunningApplicationToStop) {
    // Device::quit() takes no argument and finds the application by itself, so one has to exist
    // before the call.
    Application app(AppConfig{"device-test", "device test", {}});
    EXPECT_FALSE(app.quitRequested());
    Device::quit();
    EXPECT_TRUE(app.quitRequested());
}

} // namespace
} // namespace device_test
