/*
 * Checks how the factory chooses and builds the platform facade. With the property at PROPERTY_KEY
 * cleared, it makes a fresh Win32Impl on each call; a class name in that property selects a
 * creator registered under that name. Because the factory remembers the resolved name across
 * calls, the fixture clears both the property and that memory before and after each test. The last
 * tests go through Win32Helper::makeSingleInstance, which passes its name to the facade's
 * makeApplicationSingleton.
 */
#include "lib/win32/Win32Factory.h"

#include <gtest/gtest.h>

#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"
#include "lib/win32/Win32Helper.h"
#include "lib/win32/Win32Impl.h"
#include "support/MemoryAppender.h"

namespace dunmerrow::lib::win32 {
namespace {

using util::SystemProperties;

// A facade whose single-instance answer is chosen by the test.
class FakeFacade : public Win32Interface {
public:
    explicit FakeFacade(std::int32_t claim) : claim_(claim) {}
    std::int32_t getHwndByName(const std::string&) override { return 0; }
    std::int64_t getLastInputTime() override { return 0; }
    std::string getOsVersion() override { return "fake"; }
    bool isScreenSaverRunning() override { return false; }
    // Records the requested name and answers with the claim given at construction. lastName is
    // static, so it holds the value from the latest facade.
    std::int32_t makeApplicationSingleton(const std::string& name) override {
        lastName = name;
        return claim_;
    }
    void setWindowAlwaysOnTop(std::int32_t) override {}
    void setWindowNameOnTop(const std::string&) override {}

    static inline std::string lastName;

private:
    std::int32_t claim_;
};

class Win32FactoryTest : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        SystemProperties::clearProperty(Win32Factory::PROPERTY_KEY);
        Win32Factory::forgetResolvedClass();
    }

    static void select(const std::string& className) {
        SystemProperties::setProperty(Win32Factory::PROPERTY_KEY, className);
    }
};

TEST_F(Win32FactoryTest, DefaultIsANewWin32ImplEveryTime) {
    auto first = Win32Factory::create();
    auto second = Win32Factory::create();
    ASSERT_NE(nullptr, dynamic_cast<Win32Impl*>(first.get()));
    ASSERT_NE(nullptr, dynamic_cast<Win32Impl*>(second.get()));
    EXPECT_NE(first.get(), second.get());
}

TEST_F(Win32FactoryTest, UnknownClassIsLoggedAndResolvedAgainNextTime) {
    const std::string name = "com.example.test.NotYetRegistered";
    select(name);
    test::LogCapture log;
    EXPECT_EQ(nullptr, Win32Factory::create());
    auto errors = log.messages("ERROR");
    ASSERT_EQ(1u, errors.size());
    EXPECT_TRUE(
        errors[0].starts_with("Failed to create [com.dunmerrow.lib.win32.Win32Factory."
                              "Win32Interface] = [" +
                              name + "]\n"))
        << errors[0];
    // The text after the first line break, the exception's own message, must name the class too.
    EXPECT_NE(std::string::npos, errors[0].find(name, errors[0].find('\n')))
        << "the exception names the class";

    // The failed lookup left nothing resolved, so the next create looks up the name again and
    // succeeds without another error line.
    Win32Factory::registerImplementation(name, [] { return std::make_unique<FakeFacade>(1); });
    auto created = Win32Factory::create();
    EXPECT_NE(nullptr, dynamic_cast<FakeFacade*>(created.get()));
    EXPECT_EQ(1u, log.messages("ERROR").size());
}

TEST_F(Win32FactoryTest, ResolvedClassIsKeptAndACreatorFailureIsLogged) {
    const std::string name = "com.example.test.Failing";
    int calls = 0;
    // The creator throws on its first call and returns null afterwards; both outcomes give a null
    // result and an error line.
    Win32Factory::registerImplementation(name, [&calls]() -> std::unique_ptr<Win32Interface> {
        if (++calls == 1) {
            throw std::runtime_error("cannot make it");
        }
        return nullptr;
    });
    select(name);
    test::LogCapture log;
    EXPECT_EQ(nullptr, Win32Factory::create());  // throws
    EXPECT_EQ(nullptr, Win32Factory::create());  // makes nothing
    EXPECT_EQ(2u, log.messages("ERROR").size());

    // The class stays resolved even after the failures: a changed property has no effect.
    select(Win32Impl::CLASS_NAME);
    // calls reaching 3 proves this create still went to the failing creator.
    EXPECT_EQ(nullptr, Win32Factory::create());
    EXPECT_EQ(3, calls);
}

TEST_F(Win32FactoryTest, RejectsANullCreator) {
    EXPECT_THROW(Win32Factory::registerImplementation("com.example.test.Null", nullptr),
                 std::invalid_argument);
}

TEST_F(Win32FactoryTest, SingleInstanceAnswersTheFacadesClaim) {
    // Only a claim of 0 counts as refused; 1 and -1 both count as a single instance.
    // forgetResolvedClass before each round lets the newly selected name take effect.
    const std::pair<std::int32_t, bool> claims[] = {{1, true}, {0, false}, {-1, true}};
    for (const auto& [claim, expected] : claims) {
        const std::string name = "com.example.test.Claim" + std::to_string(claim);
        Win32Factory::registerImplementation(
            name, [claim] { return std::make_unique<FakeFacade>(claim); });
        Win32Factory::forgetResolvedClass();
        select(name);
        EXPECT_EQ(expected, Win32Helper::makeSingleInstance("Maravane")) << claim;
        EXPECT_EQ("Maravane", FakeFacade::lastName);
    }
}

TEST_F(Win32FactoryTest, SingleInstanceWithoutAFacadeIsANullPointerError) {
    select("com.example.test.Missing");
    test::LogCapture log;
    // No facade can be created for an unregistered name, so the helper throws instead of
    // answering; the capture takes the creation error that is logged first.
    EXPECT_THROW(Win32Helper::makeSingleInstance("Maravane"), util::NullPointerError);
}

}  // namespace
}  // namespace dunmerrow::lib::win32
