#pragma once

#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "lib/persistance/IPreferenceStore.h"
#include "lib/util/ObserverList.h"

namespace dunmerrow::lib::persistance {

// The program's preference store: values over defaults, change events, and the
// properties file it is loaded from and saved to.
class PreferenceStore : public IPreferenceStore {
public:
    // Called with the failure of a change listener; the other listeners are still told.
    using ListenerErrorHandler = std::function<void(const std::exception&)>;

    PreferenceStore();
    explicit PreferenceStore(std::string fileName);

    bool getBoolean(std::string_view key) const override;
    int getInt(std::string_view key) const override;
    std::string getString(std::string_view key) const override;
    bool getDefaultBoolean(std::string_view key) const override;
    int getDefaultInt(std::string_view key) const override;
    std::string getDefaultString(std::string_view key) const override;
    bool contains(std::string_view key) const override;

    using IPreferenceStore::setValue;
    void setValue(std::string_view key, bool value) override;
    void setValue(std::string_view key, int value) override;
    void setValue(std::string_view key, std::string_view value) override;
    void setDefault(std::string_view key, std::string_view value) override;

    bool needsSaving() const override;

    // Reads the file into the values table (keys it lacks keep their values) and clears the
    // unsaved-changes flag. Raises IoError when there is no file name or the file cannot be
    // read, and the reader's IllegalArgumentError for a malformed escape; the table is then
    // unchanged.
    void load();

    // Writes the values table to the file, replacing it atomically (temporary file in the same
    // folder, synced, then renamed), and clears the flag. A symbolic link is kept and the file
    // it names replaced; temporaries left by interrupted saves are removed. When no temporary
    // can be made, an existing writable file is rewritten in place and synced. Raises IoError
    // on failure, leaving the old file as it was (in place: as far as the write got).
    void save();

    void addPropertyChangeListener(std::weak_ptr<IPropertyChangeListener> listener) override;
    void removePropertyChangeListener(const IPropertyChangeListener* listener) override;

    const std::string& getFileName() const { return fileName_; }

    // Replaces the handler of listener failures; the default one logs the failure.
    void setListenerErrorHandler(ListenerErrorHandler handler);

    // The rules of the typed getters, applied to one text (absent: nullptr).
    static bool toBoolean(const std::string* text);
    static int toInt(const std::string* text);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Reads the key's text (values, then defaults) under the read lock and hands it to fn.
    template <typename Fn>
    auto read(std::string_view key, bool defaultsOnly, Fn&& fn) const;

    void store(std::string_view key, std::string text);
    // Clears the unsaved-changes flag when nothing changed since the save read the table.
    void markSaved(unsigned long generation);
    void firePropertyChange(std::string_view key, PreferenceValue oldValue,
                            PreferenceValue newValue);
    void reportListenerError(const PropertyChangeEvent& event, const std::exception& error);

    std::string fileName_;
    mutable std::shared_mutex mutex_;
    Table values_;
    Table defaults_;
    bool dirty_ = false;
    // Counts changes of the values table, so that a save clears the flag only when nothing
    // changed while it wrote.
    unsigned long generation_ = 0;
    util::ObserverList<IPropertyChangeListener> listeners_;
    std::mutex handlerMutex_;
    ListenerErrorHandler errorHandler_;
};

}  // namespace dunmerrow::lib::persistance
