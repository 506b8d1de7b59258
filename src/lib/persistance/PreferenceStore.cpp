/*
 * Keeps preferences as two text tables, stored values over defaults, guarded by one shared mutex.
 * Typed values are parsed when read and turned into text when stored. Getters go through read,
 * which looks in values and then in defaults under the shared lock. Setters compare the new value
 * with the current typed one, store the text under the exclusive lock, bump a generation counter
 * and then fire events once the lock is released. load merges a properties file into the values.
 * save copies the values and the generation, writes them to a temporary beside the target and
 * renames it over the target; markSaved clears the flag only if the generation has not moved.
 */
#include "lib/persistance/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "lib/util/ClassLogger.h"
#include "lib/util/IoError.h"
#include "lib/util/Properties.h"

namespace dunmerrow::lib::persistance {

namespace {

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.persistance.PreferenceStore">;

// Returns a pointer into the table, not a copy, so callers can tell an absent key (nullptr) from
// empty text. The pointer is only valid while the caller holds the lock. The std::less<>
// comparator lets find take the string_view without building a std::string.
const std::string* lookup(const std::map<std::string, std::string, std::less<>>& table,
                          std::string_view key) {
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

// For example, what "Cannot sync preferences file" and path "a.prefs" give "Cannot sync
// preferences file [a.prefs]: " followed by the system's text for the error number.
std::string describeErrno(const std::string& what, const std::string& path, int error) {
    return what + " [" + path + "]: " + std::strerror(error);
}

// A file descriptor closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // A negative descriptor, as a failed open or mkstemp returns, is held but never closed.
    // Resetting to -1 stops the destructor from closing a second time. Callers that must see the
    // close result call close themselves, because the destructor drops it.
    int close() {
        int result = 0;
        if (fd_ >= 0) {
            result = ::close(fd_);
            fd_ = -1;
        }
        return result;
    }

private:
    int fd_;
};

// A temporary file removed when it goes, unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    // Clearing the path disarms the destructor. This is called after the rename, when the
    // temporary's name no longer refers to this file.
    void release() { path_.clear(); }

private:
    std::string path_;
};

// write may take fewer bytes than asked, so the loop advances past what was written until nothing
// is left. For example, with 10 bytes, a first write of 4 leaves 6 for the next call. EINTR
// retries the same chunk; any other error raises IoError with errno's text.
void writeAll(int fd, const std::string& text, const std::string& path) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw util::IoError(describeErrno("Cannot write preferences file", path, errno));
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// The file a save replaces: the name itself, or, through symbolic links, the file it names.
std::string saveTarget(const std::string& fileName) {
    std::filesystem::path path(fileName);
    // As many links as the system itself follows before giving up (ELOOP).
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) {
            break;
        }
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.string();
}

// True for "<base>.tmp" followed by the six characters mkstemp puts in.
bool isTemporaryName(const std::string& name, const std::string& base) {
    // Matches the names that save's mkstemp pattern produces. For base "prefs", "prefs.tmpA1b2C3"
    // passes, while "prefs.tmp" and "prefs.tmpA1-2C3" fail. Only ASCII letters and digits count as
    // the six generated characters.
    const std::string prefix = base + ".tmp";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Removes the temporaries an interrupted save of the file left behind: plain files of this
// user with the temporary's name. The program runs once per user, so none is in use.
void removeStaleTemporaries(const std::string& target) {
    // A bare file name has an empty parent, so the current folder is scanned instead. A directory
    // error ends the scan without raising, so cleanup never makes a save fail.
    const std::filesystem::path path(target);
    const std::string base = path.filename().string();
    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // lstat does not follow links, so a symbolic link that carries a temporary's name is left
        // alone. Only regular files owned by the effective user are unlinked.
        struct stat info {};
        if (isTemporaryName(name, base) && ::lstat(it->path().c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
}

// Rewrites the file where it is, for a folder where no temporary can be made: written over
// from the start, cut to the new length, synced. Returns false when the file cannot be
// opened for writing; raises IoError when writing fails.
bool writeInPlace(const std::string& target, const std::string& text) {
    // The file is opened without O_CREAT or O_TRUNC, so a missing file gives false and the old
    // bytes stay until they are overwritten. ftruncate then drops any tail of a longer old file:
    // with 120 old bytes and 80 new ones, bytes 80 to 119 go. A failure part way through leaves
    // new text followed by old text.
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    writeAll(fd.get(), text, target);
    if (::ftruncate(fd.get(), static_cast<off_t>(text.size())) != 0) {
        throw util::IoError(describeErrno("Cannot write preferences file", target, errno));
    }
    if (::fsync(fd.get()) != 0) {
        throw util::IoError(describeErrno("Cannot sync preferences file", target, errno));
    }
    // Closed explicitly so that a close error raises; the destructor's close ignores its result.
    if (fd.close() != 0) {
        throw util::IoError(describeErrno("Cannot close preferences file", target, errno));
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::string fileName) : fileName_(std::move(fileName)) {}

// The match is case-sensitive: "True", "1" and "yes" all give false.
bool PreferenceStore::toBoolean(const std::string* text) {
    return text != nullptr && *text == "true";
}

// from_chars accepts a leading '-' but not '+' or spaces. The end != last test rejects trailing
// text, so "12px" gives 0. A number outside the int range, such as "3000000000", is reported as
// out of range and also gives 0.
int PreferenceStore::toInt(const std::string* text) {
    if (text == nullptr || text->empty()) {
        return 0;
    }
    int value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc() || end != last) {
        return 0;
    }
    return value;
}

// With defaultsOnly the values table is skipped. So with values {a:"5"} and defaults {a:"7"},
// getInt("a") gives 5 and getDefaultInt("a") gives 7. fn runs while the shared lock is still held
// and must copy or convert what it needs before the pointer dies.
template <typename Fn>
auto PreferenceStore::read(std::string_view key, bool defaultsOnly, Fn&& fn) const {
    std::shared_lock lock(mutex_);
    const std::string* text = defaultsOnly ? nullptr : lookup(values_, key);
    if (text == nullptr) {
        text = lookup(defaults_, key);
    }
    return fn(text);
}

bool PreferenceStore::getBoolean(std::string_view key) const {
    return read(key, false, &PreferenceStore::toBoolean);
}

int PreferenceStore::getInt(std::string_view key) const {
    return read(key, false, &PreferenceStore::toInt);
}

std::string PreferenceStore::getString(std::string_view key) const {
    // An absent key and one stored as "" both give ""; contains tells whether the values table
    // holds the key.
    return read(key, false, [](const std::string* text) { return text ? *text : std::string(); });
}

bool PreferenceStore::getDefaultBoolean(std::string_view key) const {
    return read(key, true, &PreferenceStore::toBoolean);
}

int PreferenceStore::getDefaultInt(std::string_view key) const {
    return read(key, true, &PreferenceStore::toInt);
}

std::string PreferenceStore::getDefaultString(std::string_view key) const {
    return read(key, true, [](const std::string* text) { return text ? *text : std::string(); });
}

// A key that has only a default gives false here, even though getString returns that default.
bool PreferenceStore::contains(std::string_view key) const {
    std::shared_lock lock(mutex_);
    return lookup(values_, key) != nullptr;
}

// generation_ counts every write, so save can tell whether the table changed after its snapshot.
void PreferenceStore::store(std::string_view key, std::string text) {
    std::unique_lock lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(text));
    dirty_ = true;
    ++generation_;
}

// The file is parsed into a local Properties before the lock is taken, so a parse error leaves
// values_ untouched. The reader's IoError is replaced by one that names the file; other exceptions
// pass through. Loading fires no change events, and keys missing from the file keep their current
// values.
void PreferenceStore::load() {
    if (fileName_.empty()) {
        throw util::IoError("File name not specified");
    }
    std::ifstream in(fileName_, std::ios::binary);
    if (!in) {
        throw util::IoError(describeErrno("Cannot read preferences file", fileName_, errno));
    }
    util::Properties properties;
    try {
        properties.load(in);
    } catch (const util::IoError&) {
        throw util::IoError("Cannot read preferences file [" + fileName_ + "]");
    }
    std::unique_lock lock(mutex_);
    for (const auto& [key, value] : properties.entries()) {
        values_.insert_or_assign(key, value);
    }
    dirty_ = false;
    ++generation_;
}

// The values are copied under the shared lock with their generation, and all file work runs
// without the lock. Readers and setters are not held up while the file is written.
void PreferenceStore::save() {
    if (fileName_.empty()) {
        throw util::IoError("File name not specified");
    }
    util::Properties properties;
    unsigned long generation = 0;
    {
        std::shared_lock lock(mutex_);
        for (const auto& [key, value] : values_) {
            properties.setProperty(key, value);
        }
        generation = generation_;
    }
    std::ostringstream text;
    properties.store(text);

    // A link is kept: the file it names is replaced.
    const std::string target = saveTarget(fileName_);
    // Only temporaries beside the target are removed, before mkstemp adds a new one there.
    removeStaleTemporaries(target);
    // mkstemp replaces the six trailing X's in place, so afterwards pattern holds the real name
    // that TemporaryFile will unlink.
    std::string pattern = target + ".tmpXXXXXX";
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0) {
        // errno is saved before writeInPlace, whose calls may overwrite it, so a false return
        // still reports why the temporary could not be made. If writeInPlace throws, its own
        // IoError passes up instead.
        const int error = errno;
        if (!writeInPlace(target, text.str())) {
            throw util::IoError(
                describeErrno("Cannot create a temporary file beside", fileName_, error));
        }
        markSaved(generation);
        return;
    }
    TemporaryFile temporary(pattern);
    // Keep the permissions of the file being replaced.
    struct stat existing {};
    // When the target does not exist yet, stat fails and the temporary keeps the mode mkstemp gave
    // it. The fchmod result is ignored.
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd.get(), existing.st_mode & 07777);
    }
    // The content is synced before the rename, so the name never points at a file whose data is
    // not yet on disk.
    writeAll(fd.get(), text.str(), temporary.path());
    if (::fsync(fd.get()) != 0) {
        throw util::IoError(describeErrno("Cannot sync preferences file", temporary.path(), errno));
    }
    if (fd.close() != 0) {
        throw util::IoError(
            describeErrno("Cannot close preferences file", temporary.path(), errno));
    }
    // rename replaces the target in one step only within one file system, which is why the
    // temporary is made in the target's folder. Any throw before release lets TemporaryFile unlink
    // the temporary.
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        throw util::IoError(describeErrno("Cannot replace preferences file", fileName_, errno));
    }
    temporary.release();
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::string folder = std::filesystem::path(target).parent_path().string();
    FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
    markSaved(generation);
}

// For example, save reads generation 7, a setValue during the write makes it 8, and markSaved(7)
// leaves dirty_ true so that later change still counts as unsaved.
void PreferenceStore::markSaved(unsigned long generation) {
    std::unique_lock lock(mutex_);
    if (generation_ == generation) {
        dirty_ = false;
    }
}

// The comparison uses the typed value, which falls back to the default. Setting false on a key
// with no value and no default stores nothing, so contains stays false. A stored "yes" reads as
// false, so setting false leaves it in place. The event fires after store has released the lock,
// so listeners may read the store.
void PreferenceStore::setValue(std::string_view key, bool value) {
    bool old = getBoolean(key);
    if (old == value) {
        return;
    }
    store(key, value ? "true" : "false");
    firePropertyChange(key, old, value);
}

// The comparison is on the parsed number: with "007" stored, setValue 7 keeps "007", while
// setValue 8 stores "8".
void PreferenceStore::setValue(std::string_view key, int value) {
    int old = getInt(key);
    if (old == value) {
        return;
    }
    store(key, std::to_string(value));
    firePropertyChange(key, old, value);
}

// old is a copy taken before the store, so it still holds the previous text when it is moved into
// the event.
void PreferenceStore::setValue(std::string_view key, std::string_view value) {
    std::string old = getString(key);
    if (old == value) {
        return;
    }
    store(key, std::string(value));
    firePropertyChange(key, std::move(old), std::string(value));
}

// Neither the flag nor the generation moves, and save writes only values_. A new default can
// change what the getters return without raising any event.
void PreferenceStore::setDefault(std::string_view key, std::string_view value) {
    std::unique_lock lock(mutex_);
    defaults_.insert_or_assign(std::string(key), std::string(value));
}

bool PreferenceStore::needsSaving() const {
    std::shared_lock lock(mutex_);
    return dirty_;
}

void PreferenceStore::addPropertyChangeListener(std::weak_ptr<IPropertyChangeListener> listener) {
    listeners_.add(std::move(listener));
}

void PreferenceStore::removePropertyChangeListener(const IPropertyChangeListener* listener) {
    listeners_.remove(listener);
}

// The handler has its own mutex, so it can be replaced while events fire without touching the
// table's lock.
void PreferenceStore::setListenerErrorHandler(ListenerErrorHandler handler) {
    std::lock_guard lock(handlerMutex_);
    errorHandler_ = std::move(handler);
}

// The failure is always logged. The handler is copied under handlerMutex_ and called after the
// mutex is released, so a handler that calls setListenerErrorHandler does not deadlock.
void PreferenceStore::reportListenerError(const PropertyChangeEvent& event,
                                          const std::exception& error) {
    LOG4CPLUS_ERROR(logger(), "Error notifying a preference change listener. key["
                                  << event.property << "] error[" << error.what() << "]");
    ListenerErrorHandler handler;
    {
        std::lock_guard lock(handlerMutex_);
        handler = errorHandler_;
    }
    if (handler) {
        handler(error);
    }
}

// With no listeners the event is never built. Each listener's exception is caught on its own, so
// one failing listener does not stop the rest. A throw of a type outside std::exception is
// reported as runtime_error("unknown error").
void PreferenceStore::firePropertyChange(std::string_view key, PreferenceValue oldValue,
                                         PreferenceValue newValue) {
    if (listeners_.empty()) {
        return;
    }
    const PropertyChangeEvent event{this, std::string(key), std::move(oldValue),
                                    std::move(newValue)};
    listeners_.forEach([&](IPropertyChangeListener& listener) {
        try {
            listener.propertyChange(event);
        } catch (const std::exception& error) {
            reportListenerError(event, error);
        } catch (...) {
            reportListenerError(event, std::runtime_error("unknown error"));
        }
    });
}

}  // namespace dunmerrow::lib::persistance
