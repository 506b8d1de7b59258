#pragma once

#include "support/ui/UiTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/persistance/PreferenceStore.h"
#include "lib/util/PreferenceHelper.h"
#include "model/PreferenceKeys.h"
#include "support/TempDir.h"

namespace dunmerrow::maravane::view::test {

namespace keys = model::preferencekeys;

// A key of a settings page with a valid value other than its built-in default.
struct KeyValue {
    std::string_view key;
    std::string text;  // as the store holds it: "false", "30" ...
};

// The settings pages' keys, each with a value other than the default that a page can show.
inline const std::vector<KeyValue>& usageKeys() {
    static const std::vector<KeyValue> list{{keys::ACCOUNT_FOR_INACTIVITY, "false"}};
    return list;
}
inline const std::vector<KeyValue>& restKeys() {
    static const std::vector<KeyValue> list{{keys::RESTS_ENALED, "false"},
                                            {keys::USAGE_TIME, "30"},
                                            {keys::REST_TIME, "1"},
                                            {keys::DELAY_TIME, "1"},
                                            {keys::CAN_CANCEL_RESTS, "false"},
                                            {keys::CAN_DELAY_RESTS, "false"}};
    return list;
}
inline const std::vector<KeyValue>& microRestKeys() {
    static const std::vector<KeyValue> list{
        {keys::MICRO_RESTS_ENALED, "false"},     {keys::MICRO_USAGE_TIME, "3"},
        {keys::MICRO_REST_TIME, "15"},           {keys::MICRO_DELAY_TIME, "1"},
        {keys::CAN_CANCEL_MICRO_RESTS, "false"}, {keys::CAN_DELAY_MICRO_RESTS, "false"}};
    return list;
}
inline const std::vector<KeyValue>& generalKeys() {
    static const std::vector<KeyValue> list{{keys::CENTRE_DIALOGS, "false"},
                                            {keys::CLOSE_TO_SYSTRAY, "false"}};
    return list;
}
// All four pages, in the order of the dialog and the wizard.
inline std::vector<KeyValue> allPageKeys() {
    std::vector<KeyValue> all;
    for (const auto* list : {&usageKeys(), &restKeys(), &microRestKeys(), &generalKeys()}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

inline void storeValues(lib::persistance::IPreferenceStore& store,
                        const std::vector<KeyValue>& values) {
    for (const KeyValue& value : values) {
        store.setValue(value.key, std::string_view(value.text));
    }
}

// A preference store on a file in a fresh folder (no file yet), with the built-in defaults.
class SettingsStore {
public:
    SettingsStore() : SettingsStore(std::filesystem::path()) {}
    // The file in a sub-folder of the temporary folder that does not exist: saving fails.
    static std::unique_ptr<SettingsStore> unsaveable() {
        return std::unique_ptr<SettingsStore>(new SettingsStore("missing"));
    }

    lib::persistance::PreferenceStore& store() { return *store_; }
    const std::filesystem::path& file() const { return file_; }
    bool fileExists() const { return std::filesystem::exists(file_); }

    // A new store with the defaults, loaded from the file.
    std::unique_ptr<lib::persistance::PreferenceStore> reload() const {
        auto copy = std::make_unique<lib::persistance::PreferenceStore>(file_.string());
        loadDefaults(*copy);
        copy->load();
        return copy;
    }

    static void loadDefaults(lib::persistance::IPreferenceStore& store) {
        lib::util::PreferenceHelper::loadPreferenceDefaults(store, "DefaultPrefs.properties",
                                                            "com.dunmerrow.maravane.model");
    }

private:
    explicit SettingsStore(const std::filesystem::path& subFolder)
        : file_(dir_.path() / subFolder / "Preferences.properties"),
          store_(std::make_unique<lib::persistance::PreferenceStore>(file_.string())) {
        loadDefaults(*store_);
    }

    dunmerrow::test::TempDir dir_;
    std::filesystem::path file_;
    std::unique_ptr<lib::persistance::PreferenceStore> store_;
};

// Counts the store's change events while it lives.
class ChangeCounter : public lib::persistance::IPropertyChangeListener {
public:
    static std::shared_ptr<ChangeCounter> on(lib::persistance::IPreferenceStore& store) {
        auto counter = std::make_shared<ChangeCounter>();
        store.addPropertyChangeListener(counter);
        return counter;
    }
    void propertyChange(const lib::persistance::PropertyChangeEvent& event) override {
        properties.push_back(event.property);
    }
    std::vector<std::string> properties;
};

// Sets every settings widget under root to a value other than the default: the last item of
// each combo box, every check box cleared and the fixed-period radio button chosen. The
// values then are those of allPageKeys().
inline void chooseNonDefaults(QWidget* root) {
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        combo->setCurrentIndex(combo->count() - 1);
    }
    for (QCheckBox* box : root->findChildren<QCheckBox*>()) {
        box->setChecked(false);
    }
    for (QRadioButton* radio : root->findChildren<QRadioButton*>()) {
        if (radio->text() == "Remind me of rests after a fixed period of time") {
            radio->setChecked(true);
        }
    }
}

inline void saveShot(QWidget* widget, const std::string& name) {
    dunmerrow::test::ui::UiTest::saveShot(*widget, QString::fromStdString(name));
}

}  // namespace dunmerrow::maravane::view::test
