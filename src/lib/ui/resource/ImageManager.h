#pragma once

#include <QPixmap>
#include <QUrl>

#include <optional>
#include <string>
#include <string_view>

namespace dunmerrow::lib::ui::resource {

// The program's pictures by resource path, each made once and kept until the application
// ends. A name starting with "/" is a path from the resource root; any other name is taken
// from the folder of a location, a dotted package name such as "com.dunmerrow.maravane.model".
// A file that is missing or cannot be decoded gives a small red square, cached like any image.
// UI thread only.
class ImageManager {
public:
    ImageManager() = delete;

    // The location of names passed without one; empty until set.
    static std::optional<std::string> getDefaultLocation();
    static void setDefaultLocation(std::optional<std::string> defaultLocation);

    // The cached image of that name, made from the resource on the first call. The key is the
    // name alone: a relative name asked for against two locations gives the first image made.
    static QPixmap getImage(std::string_view imageLocation, std::string_view fileName);
    // getImage against the default location; NullPointerError "imageLocation" when none is set.
    static QPixmap getImage(std::string_view fileName);
    // The cached image under the address's path, made from a local-file address on a miss.
    static QPixmap getImage(const QUrl& url);

    // A new image of the resource against the default location, not cached and not shared
    // with the cache. An absolute name needs no default location; a relative one without it
    // is NullPointerError "imageLocation".
    static QPixmap getImageDescriptor(std::string_view fileName);

    // Drops the cache entry of that key.
    static void remove(std::string_view fileName);
    static void remove(const QUrl& url);

    // The picture used for a missing or undecodable file: a 6x6 red square.
    static QPixmap missingImage();
};

}  // namespace dunmerrow::lib::ui::resource
