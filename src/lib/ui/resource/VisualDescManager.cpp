/*
 * Serves visual descriptions by name from one process-wide provider that is built lazily from the
 * store file. Both public entry points lock the same mutex over the shared State, so swapping the
 * location and loading never interleave. getVisualDesc loads on demand and turns any load failure
 * into IllegalStateError after logging it. setStoreLocation swaps the path and loads at once only
 * when nothing is loaded, letting the load error through unchanged.
 */
#include "lib/ui/resource/VisualDescManager.h"

#include <mutex>
#include <utility>

#include "lib/ui/resource/VisualDescProviderImpl.h"
#include "lib/util/ClassLogger.h"
#include "lib/util/ExceptionHelper.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/IllegalStateError.h"
#include "lib/util/IoError.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::resource {

namespace {

constexpr const char* STORE_RESOURCE = "/resource/visualdesc.xml";

constexpr auto& logger = util::cachedClassLogger<"com.dunmerrow.lib.ui.resource.VisualDescManager">;

// The manager's class-wide state, made at its first use.
struct State {
    std::mutex mutex;
    // Resolved once, when State is built; if the built-in resource cannot be found this stays
    // absent, and that shows up only as an IoError at the first load.
    std::optional<std::filesystem::path> storeUrl = util::Resources::find(STORE_RESOURCE);
    std::unique_ptr<VisualDescProvider> provider;  // null until a load succeeded
};

State& state() {
    // A function-local static is made on the first call with thread-safe initialisation, so the
    // mutex exists before anyone locks it.
    static State instance;
    return instance;
}

// Builds a fresh provider. An absent path throws IoError here, and the provider's constructor may
// throw its own errors; either way the caller assigns nothing to State.
std::unique_ptr<VisualDescProvider> load(const std::optional<std::filesystem::path>& storeUrl) {
    if (!storeUrl) {
        throw util::IoError(std::string("Resource not found: ") + STORE_RESOURCE);
    }
    return std::make_unique<VisualDescProviderImpl>(*storeUrl);
}

}  // namespace

std::shared_ptr<const VisualDesc> VisualDescManager::getVisualDesc(const std::string& name) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // The provider stays null after a failed load, so every later lookup retries the load while
    // holding the lock.
    if (!s.provider) {
        try {
            s.provider = load(s.storeUrl);
        } catch (const std::exception& error) {
            LOG4CPLUS_ERROR(logger(), "Failed to initialise manager\n"
                                          << util::ExceptionHelper::stackTraceAsString(error));
            throw util::IllegalStateError("Failed store initialisation.");
        }
    }
    // The lookup also runs under the lock; the returned shared_ptr keeps the entry alive after the
    // lock is released.
    std::shared_ptr<const VisualDesc> desc = s.provider->getVisualDesc(name);
    if (!desc) {
        throw util::IllegalArgumentError("name[" + name + "] not found.");
    }
    return desc;
}

std::string VisualDescManager::getText(const std::string& name) {
    return getVisualDesc(name)->getText();
}

std::optional<std::string> VisualDescManager::getToolTipText(const std::string& name) {
    return getVisualDesc(name)->getToolTip();
}

std::optional<std::filesystem::path> VisualDescManager::setStoreLocation(
    std::optional<std::filesystem::path> storeUrl) {
    // Checked before locking, so a null argument leaves the stored location untouched.
    if (!storeUrl) {
        throw util::NullPointerError("storeURL");
    }
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // The new location is stored before the load, so if the load below throws, the swap still
    // stands.
    std::optional<std::filesystem::path> previous = std::exchange(s.storeUrl, std::move(storeUrl));
    // Once a provider exists the swap has no effect on lookups, since nothing here ever clears the
    // provider.
    if (!s.provider) {
        s.provider = load(s.storeUrl);
    }
    return previous;
}

}  // namespace dunmerrow::lib::ui::resource
