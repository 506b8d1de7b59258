/*
 * Tests PreferenceStore's in-memory behaviour and its load and save round trips. A store holds
 * defaults and stored values separately, and typed getters read a stored value, else the default,
 * parsing strictly. setValue records a value only when it differs from what the getters already
 * see; it then marks the store as needing a save and announces the change to each registered
 * listener in order. load merges a properties file into the values without events. save writes a
 * comment line followed by the stored entries, keeping keys the program never declared.
 */
#include "lib/persistance/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IoError.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"

namespace dunmerrow::lib::persistance {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::splitLines;
using test::writeFile;

// Listener that keeps every event. When given a shared vector it also appends itself, so a test
// can see the order in which several recorders were called.
class Recorder : public IPropertyChangeListener {
public:
    Recorder() = default;
    explicit Recorder(std::vector<const Recorder*>* calls) : calls_(calls) {}
    void propertyChange(const PropertyChangeEvent& event) override {
        events.push_back(event);
        if (calls_ != nullptr) {
            calls_->push_back(this);
        }
    }
    std::vector<PropertyChangeEvent> events;

private:
    std::vector<const Recorder*>* calls_ = nullptr;
};

// Listener that always throws, either a std::runtime_error or, when foreign is set, a plain int.
// This exercises both the std::exception path and the non-standard path of the store's error
// handling.
class Thrower : public IPropertyChangeListener {
public:
    explicit Thrower(bool foreign) : foreign_(foreign) {}
    void propertyChange(const PropertyChangeEvent&) override {
        if (foreign_) {
            throw 42;
        }
        throw std::runtime_error("listener broke");
    }

private:
    bool foreign_;
};

// One text and what getBoolean and getInt must return for it; std::nullopt means the key is not
// set at all.
struct GetterCase {
    std::optional<std::string> text;
    bool asBoolean;
    int asInt;
};

TEST(PreferenceStoreTest, TypedGettersReadValuesThenDefaultsWithoutFallingBackOnBadText) {
    // Parsing is strict. Only lower-case "true" is true. Integers accept an optional '-', digits
    // and leading zeros, but no spaces, '+', fraction or value outside the 32-bit range; e.g.
    // "2147483648" gives 0. Text that fails gives 0 or false, never the default.
    const std::vector<GetterCase> cases = {
        {std::nullopt, false, 0},  {"true", true, 0},
        {"TRUE", false, 0},        {"True", false, 0},
        {"false", false, 0},       {"", false, 0},
        {"45", false, 45},         {"-7", false, -7},
        {"007", false, 7},         {"abc", false, 0},
        {"45 ", false, 0},         {" 45", false, 0},
        {"+5", false, 0},          {"4.5", false, 0},
        {"-", false, 0},           {"2147483647", false, 2147483647},
        {"2147483648", false, 0},  {"-2147483648", false, -2147483647 - 1},
        {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        const std::string label = c.text ? "'" + *c.text + "'" : "absent";
        // As a stored value over a default that must not show through...
        PreferenceStore store;
        store.setDefault("k", "60");
        store.setDefault("b", "true");
        if (c.text) {
            store.setValue("k", *c.text);
            store.setValue("b", *c.text);
            EXPECT_EQ(store.getInt("k"), c.asInt) << label;
            EXPECT_EQ(store.getBoolean("b"), c.asBoolean) << label;
            EXPECT_EQ(store.getString("k"), *c.text) << label;
        }
        // ...and as a default alone.
        PreferenceStore defaults;
        if (c.text) {
            defaults.setDefault("k", *c.text);
        }
        EXPECT_EQ(defaults.getInt("k"), c.asInt) << label;
        EXPECT_EQ(defaults.getBoolean("k"), c.asBoolean) << label;
        EXPECT_EQ(defaults.getDefaultInt("k"), c.asInt) << label;
        EXPECT_EQ(defaults.getDefaultBoolean("k"), c.asBoolean) << label;
        // An absent key reads as the empty string.
        EXPECT_EQ(defaults.getString("k"), c.text.value_or("")) << label;
    }
}

TEST(PreferenceStoreTest, DefaultGettersIgnoreValues) {
    PreferenceStore store;
    store.setDefault("restBreak.usageTime", "60");
    // The stored 45 takes over getInt, while the default getters still report 60.
    store.setValue("restBreak.usageTime", 45);
    EXPECT_EQ(store.getInt("restBreak.usageTime"), 45);
    EXPECT_EQ(store.getDefaultInt("restBreak.usageTime"), 60);
    EXPECT_EQ(store.getDefaultString("restBreak.usageTime"), "60");
    // contains reports stored values only: restBreak.restTime has neither a value nor a default
    // here, and later a default alone is not enough.
    EXPECT_TRUE(store.contains("restBreak.usageTime"));
    EXPECT_FALSE(store.contains("restBreak.restTime"));
}

TEST(PreferenceStoreTest, EqualValueChangesNothing) {
    PreferenceStore store;
    store.setDefault("restBreak.restTime", "10");
    store.setDefault("flag", "true");
    auto recorder = std::make_shared<Recorder>();
    store.addPropertyChangeListener(recorder);
    // Each call sets what the getters already return: the default 10, the default true, and for a
    // key with no default the empty string, 0 and false. None of them is stored, announced or
    // marks the store dirty.
    store.setValue("restBreak.restTime", 10);
    store.setValue("flag", true);
    store.setValue("absent", "");
    store.setValue("absent", 0);
    store.setValue("absent", false);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(store.needsSaving());
    EXPECT_FALSE(store.contains("restBreak.restTime"));
    EXPECT_FALSE(store.contains("absent"));
}

TEST(PreferenceStoreTest, ChangedValueIsStoredAndAnnouncedToEveryListenerInOrder) {
    PreferenceStore store;
    store.setDefault("restBreak.restTime", "10");
    std::vector<const Recorder*> order;
    auto first = std::make_shared<Recorder>(&order);
    auto second = std::make_shared<Recorder>(&order);
    auto third = std::make_shared<Recorder>(&order);
    store.addPropertyChangeListener(first);
    store.addPropertyChangeListener(second);
    store.addPropertyChangeListener(third);
    // Adding a listener that is already registered is ignored, so first still gets one event per
    // change and the order stays first, second, third.
    store.addPropertyChangeListener(first);  // no duplicate

    store.setValue("restBreak.restTime", 15);
    EXPECT_EQ(store.getString("restBreak.restTime"), "15");
    EXPECT_TRUE(store.needsSaving());
    ASSERT_EQ(first->events.size(), 1u);
    const PropertyChangeEvent& event = first->events[0];
    EXPECT_EQ(event.source, &store);
    EXPECT_EQ(event.property, "restBreak.restTime");
    // The event carries typed values: the old one is the default 10 parsed as an int, and the new
    // one is the 15 just set.
    EXPECT_EQ(event.oldValue, PreferenceValue(10));
    EXPECT_EQ(event.newValue, PreferenceValue(15));
    EXPECT_EQ(order, (std::vector<const Recorder*>{first.get(), second.get(), third.get()}));

    store.setValue("general.closeToSysTray", true);
    store.setValue("maravane.minorVersion", "02_00");
    ASSERT_EQ(first->events.size(), 3u);
    // A key with no default reports the type's empty value as oldValue: false for a boolean and an
    // empty string for text.
    EXPECT_EQ(first->events[1].oldValue, PreferenceValue(false));
    EXPECT_EQ(first->events[1].newValue, PreferenceValue(true));
    EXPECT_EQ(first->events[2].oldValue, PreferenceValue(std::string()));
    EXPECT_EQ(first->events[2].newValue, PreferenceValue(std::string("02_00")));
    // Booleans are stored as the text "true".
    EXPECT_EQ(store.getString("general.closeToSysTray"), "true");

    // Removal takes the raw pointer; after it, first gets no further events.
    store.removePropertyChangeListener(first.get());
    store.setValue("restBreak.restTime", 20);
    EXPECT_EQ(first->events.size(), 3u);
}

TEST(PreferenceStoreTest, FailingListenerDoesNotStopTheOthersAndReachesTheHandler) {
    PreferenceStore store;
    std::vector<std::string> handled;
    store.setListenerErrorHandler(
        [&handled](const std::exception& error) { handled.emplace_back(error.what()); });
    auto failing = std::make_shared<Thrower>(false);
    auto foreign = std::make_shared<Thrower>(true);
    auto after = std::make_shared<Recorder>();
    store.addPropertyChangeListener(failing);
    store.addPropertyChangeListener(foreign);
    store.addPropertyChangeListener(after);

    // Both throwing listeners are called before after, so after receiving its event shows the
    // throws were caught per listener. setValue neither throws nor loses the value.
    EXPECT_NO_THROW(store.setValue("restBreak.usageTime", 50));
    EXPECT_EQ(after->events.size(), 1u);
    EXPECT_EQ(handled, (std::vector<std::string>{"listener broke", "unknown error"}));
    EXPECT_EQ(store.getInt("restBreak.usageTime"), 50);
}

TEST(PreferenceStoreTest, ValueSetBackToItsDefaultIsSavedExplicitly) {
    test::TempDir dir;
    PreferenceStore store((dir.path() / "Preferences.properties").string());
    store.setDefault("restBreak.restTime", "10");
    store.setValue("restBreak.restTime", 15);
    // Setting the value back to the default after a change keeps an explicit stored entry, unlike
    // the first equal set in EqualValueChangesNothing. The save therefore writes
    // restBreak.restTime=10.
    store.setValue("restBreak.restTime", 10);
    EXPECT_TRUE(store.contains("restBreak.restTime"));
    store.save();
    EXPECT_NE(readFile(store.getFileName()).find("\nrestBreak.restTime=10\n"), std::string::npos);
}

TEST(PreferenceStoreTest, FirstSaveWritesDateCommentAndTheOneValue) {
    test::TempDir dir;
    PreferenceStore store((dir.path() / "Preferences.properties").string());
    store.setDefault("restBreak.usageTime", "60");
    store.setValue("maravane.minorVersion", "02_00");
    ASSERT_TRUE(store.needsSaving());
    store.save();
    EXPECT_FALSE(store.needsSaving());
    // The file holds a comment line of more than 20 characters and the one stored value; the
    // default usageTime is not written.
    auto lines = splitLines(readFile(store.getFileName()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 1), "#");
    EXPECT_GT(lines[0].size(), 20u);
    EXPECT_EQ(lines[1], "maravane.minorVersion=02_00");
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(PreferenceStoreTest, LoadMergesFileIntoValuesAndSaveKeepsUnknownKeys) {
    test::TempDir dir;
    const fs::path file = dir.path() / "Preferences.properties";
    writeFile(file,
              "#Mon Jan 05 10:00:00 UTC 2026\r\n"
              "restBreak.usageTime=45\r\n"
              "some.unknown\\ key=caf\xe9 \\u20AC\r\n"
              "restBreak.usageTime=50\r\n"
              "general.closeToSysTray=TRUE\r\n");
    PreferenceStore store(file.string());
    store.setDefault("general.closeToSysTray", "true");
    store.setValue("microRest.microRestTime", 20);
    // These in-memory values exist before load. The file's 50 must replace 70, while
    // microRest.microRestTime, which the file lacks, survives.
    store.setValue("restBreak.usageTime", 70);
    auto recorder = std::make_shared<Recorder>();
    store.addPropertyChangeListener(recorder);

    store.load();
    // load neither announces events nor marks the store dirty, although it changed values.
    EXPECT_FALSE(store.needsSaving());
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(store.getInt("restBreak.usageTime"), 50);
    EXPECT_EQ(store.getInt("microRest.microRestTime"), 20);
    // "TRUE" from the file parses as false despite the default true.
    EXPECT_FALSE(store.getBoolean("general.closeToSysTray"));
    EXPECT_EQ(store.getString("some.unknown key"), "caf\xc3\xa9 \xe2\x82\xac");

    store.save();
    PreferenceStore reread(file.string());
    reread.load();
    for (const char* key : {"restBreak.usageTime", "microRest.microRestTime",
                            "general.closeToSysTray", "some.unknown key"}) {
        EXPECT_EQ(reread.getString(key), store.getString(key)) << key;
    }
    const std::string text = readFile(file);
    EXPECT_NE(text.find("\nsome.unknown\\ key=caf\\u00E9 \\u20AC\n"), std::string::npos) << text;
}

TEST(PreferenceStoreTest, SaveKeepsThePermissionsOfTheReplacedFile) {
    test::TempDir dir;
    const fs::path file = dir.path() / "Preferences.properties";
    writeFile(file, "a=1\n");
    ::chmod(file.c_str(), 0640);
    PreferenceStore store(file.string());
    store.setValue("a", 2);
    store.save();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(PreferenceStoreTest, LoadFailuresRaiseAndLeaveTheValuesAlone) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "folder");
    writeFile(dir.path() / "bad.properties", "a=2\nb=\\u00G0\n");
    struct Case {
        std::string fileName;
        bool io;
    };
    const std::vector<Case> cases = {
        {"", true},
        {(dir.path() / "missing.properties").string(), true},
        {(dir.path() / "folder").string(), true},
        {(dir.path() / "bad.properties").string(), false},
    };
    for (const auto& c : cases) {
        PreferenceStore store(c.fileName);
        store.setValue("a", 1);
        if (c.io) {
            EXPECT_THROW(store.load(), util::IoError) << c.fileName;
        } else {
            try {
                store.load();
                ADD_FAILURE() << "no error";
            } catch (const util::IllegalArgumentError& error) {
                EXPECT_STREQ(error.what(), "Malformed \\uxxxx encoding.");
            }
        }
        // In every case a=1 stays and the store stays dirty, so the valid a=2 read before the bad
        // line was not applied.
        EXPECT_EQ(store.getInt("a"), 1) << c.fileName;
        EXPECT_TRUE(store.needsSaving()) << c.fileName;
    }
    try {
        // A default-constructed store has no file name and fails with this exact message.
        PreferenceStore().load();
        ADD_FAILURE() << "no error without a file name";
    } catch (const util::IoError& error) {
        EXPECT_STREQ(error.what(), "File name not specified");
    }
}

TEST(PreferenceStoreTest, FailedSaveRaisesAndLeavesOldFileAndNoTemporary) {
    test::TempDir dir;
    writeFile(dir.path() / "plain", "not a folder");
    // The target is a folder holding a file: renaming over it fails.
    const fs::path occupied = dir.path() / "occupied";
    fs::create_directory(occupied);
    writeFile(occupied / "inside", "kept");
    for (const fs::path& target :
         {dir.path() / "plain" / "Preferences.properties", occupied, fs::path()}) {
        PreferenceStore store(target.string());
        store.setValue("a", 1);
        EXPECT_THROW(store.save(), util::IoError) << target;
        EXPECT_TRUE(store.needsSaving()) << target;
    }
    EXPECT_EQ(readFile(dir.path() / "plain"), "not a folder");
    EXPECT_EQ(readFile(occupied / "inside"), "kept");
    // Only plain and occupied remain in the temp folder, so no failed save left a temporary beside
    // its target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(PreferenceStoreTest, ConcurrentReadsSeeWholeValues) {
    PreferenceStore store;
    store.setDefault("restBreak.usageTime", "60");
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    // The reader keeps calling both getters while the main thread alternates the value. Any number
    // or text other than the two written ones counts as torn.
    std::thread reader([&] {
        while (!done.load()) {
            int value = store.getInt("restBreak.usageTime");
            std::string text = store.getString("restBreak.usageTime");
            if ((value != 60 && value != 1234567) || (text != "60" && text != "1234567")) {
                ++torn;
            }
        }
    });
    // 2000 sets alternate 1234567 and 60, so each one differs from the value before it and is
    // really written.
    for (int i = 0; i < 2000; ++i) {
        store.setValue("restBreak.usageTime", i % 2 == 0 ? 1234567 : 60);
    }
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace dunmerrow::lib::persistance
