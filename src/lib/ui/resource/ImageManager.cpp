/*
 * Keeps one process-wide State, made on first use, with the default location and a pixmap cache
 * keyed by name or URL path. The getImage overloads go through cached, which runs the loader only
 * on a miss; a failed load gives missingImage, which is then cached too. cache() registers a post
 * routine with the running application the first time, so the map is emptied when the application
 * ends. getImageDescriptor loads without touching the cache. remove uses the state directly and so
 * never registers anything.
 */
#include "lib/ui/resource/ImageManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <functional>
#include <map>
#include <utility>

#include "lib/util/NullPointerError.h"
#include "lib/util/Resources.h"

namespace dunmerrow::lib::ui::resource {

namespace {

using Cache = std::map<std::string, QPixmap, std::less<>>;

struct State {
    std::optional<std::string> defaultLocation;
    // std::less<> lets string_view keys be looked up without building a std::string.
    Cache cache;
    bool releaseScheduled = false;
};

State& state() {
    static State instance;
    return instance;
}

// Pixmaps must go before the application does: the cache is emptied when it ends.
void releaseCache() {
    state().cache.clear();
    // Cleared so that a later application instance gets its own registration.
    state().releaseScheduled = false;
}

Cache& cache() {
    State& s = state();
    // Without an application nothing is registered; the check is repeated on each later call.
    if (!s.releaseScheduled && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(&releaseCache);
        s.releaseScheduled = true;
    }
    return s.cache;
}

// Reads the file itself each time (QPixmap::load would share Qt's own pixmap cache).
QPixmap load(const QString& path) {
    QImage image;
    if (!path.isEmpty()) {
        image = QImageReader(path).read();
    }
    if (image.isNull()) {
        return ImageManager::missingImage();
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap loadResource(std::string_view location, std::string_view fileName) {
    auto path = util::Resources::find(fileName, location);
    // An unresolved resource gives an empty path, which load turns into missingImage.
    return load(path ? QFile::decodeName(path->c_str()) : QString());
}

template <typename Make>
QPixmap cached(std::string_view key, Make make) {
    Cache& images = cache();
    auto found = images.find(key);
    if (found == images.end()) {
        found = images.emplace(std::string(key), make()).first;
    }
    // QPixmap copies share their pixel data, so callers get the cached image without a deep copy.
    return found->second;
}

}  // namespace

std::optional<std::string> ImageManager::getDefaultLocation() {
    return state().defaultLocation;
}

void ImageManager::setDefaultLocation(std::optional<std::string> defaultLocation) {
    state().defaultLocation = std::move(defaultLocation);
}

QPixmap ImageManager::getImage(std::string_view imageLocation, std::string_view fileName) {
    return cached(fileName, [&] { return loadResource(imageLocation, fileName); });
}

QPixmap ImageManager::getImage(std::string_view fileName) {
    const std::optional<std::string>& location = state().defaultLocation;
    if (!location) {
        throw util::NullPointerError("imageLocation");
    }
    return getImage(*location, fileName);
}

QPixmap ImageManager::getImage(const QUrl& url) {
    const std::string key = url.path().toStdString();
    return cached(key, [&] { return load(url.isLocalFile() ? url.toLocalFile() : QString()); });
}

QPixmap ImageManager::getImageDescriptor(std::string_view fileName) {
    const std::optional<std::string>& location = state().defaultLocation;
    if (!location && !fileName.starts_with('/')) {
        throw util::NullPointerError("imageLocation");
    }
    // An absolute name with no default location is resolved against an empty location.
    return loadResource(location.value_or(std::string()), fileName);
}

void ImageManager::remove(std::string_view fileName) {
    Cache& images = state().cache;
    if (auto found = images.find(fileName); found != images.end()) {
        images.erase(found);
    }
}

void ImageManager::remove(const QUrl& url) {
    remove(url.path().toStdString());
}

QPixmap ImageManager::missingImage() {
    // A new pixmap is made on every call.
    QPixmap image(6, 6);
    image.fill(Qt::red);
    return image;
}

}  // namespace dunmerrow::lib::ui::resource
