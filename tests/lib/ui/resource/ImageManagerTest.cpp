/*
 * Checks the image cache through its public static calls. Each test builds a resource root on
 * disk, names it in the resources property, and asks for pictures by a dotted location plus a file
 * name. The pixmap's cacheKey shows whether two calls got the same cached image. Missing or
 * undecodable files are expected to come back as a 6-by-6 red square, which isMissingImage
 * recognises. The property and default location are process-wide, so TearDown restores them, and
 * cached entries outlive a test, so this fixture uses names no other test asks for.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <fstream>
#include <optional>
#include <string>

#include "lib/ui/resource/ImageManager.h"
#include "lib/util/NullPointerError.h"
#include "lib/util/SystemProperties.h"
#include "support/TempDir.h"

namespace dunmerrow::lib::ui::resource {
namespace {

using util::SystemProperties;

// The fallback is told apart by its 6-by-6 size and red at (0,0) and (5,5); the 4-by-3 green
// picture fails the size test at once.
bool isMissingImage(const QPixmap& image) {
    const QImage pixels = image.toImage();
    return image.size() == QSize(6, 6) && QColor(pixels.pixel(0, 0)) == QColor(Qt::red) &&
           QColor(pixels.pixel(5, 5)) == QColor(Qt::red);
}

// A resource root of its own, with one valid and one broken picture. Keys are unique to this
// fixture, since the cache lives for the process.
class ImageManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Saved first so TearDown can put back what the process had, including no location at all.
        savedLocation = ImageManager::getDefaultLocation();
        // This folder is where the dotted location "com.example.pics" is read from.
        auto folder = root.path() / "com" / "example" / "pics";
        std::filesystem::create_directories(folder);
        QPixmap green(4, 3);
        green.fill(Qt::green);
        ASSERT_TRUE(green.save(QString::fromStdString((folder / "green.png").string()), "PNG"));
        // A second copy at the root serves names that start with a slash.
        ASSERT_TRUE(green.save(QString::fromStdString((root.path() / "top.png").string()), "PNG"));
        // Text under a .png name gives a file that exists but cannot be decoded.
        std::ofstream(folder / "broken.png") << "not a picture";
        // Set only after the files exist, so every lookup in the test reads from this temporary
        // root.
        SystemProperties::setProperty("maravane.resources", root.path().string());
    }
    void TearDown() override {
        SystemProperties::clearProperty("maravane.resources");
        ImageManager::setDefaultLocation(savedLocation);
    }

    test::TempDir root;
    std::optional<std::string> savedLocation;
};

TEST_F(ImageManagerTest, EachNameIsMadeOnceAndSharedByEveryCaller) {
    const QPixmap first = ImageManager::getImage("com.example.pics", "green.png");
    ASSERT_EQ(first.size(), QSize(4, 3));
    EXPECT_EQ(QColor(first.toImage().pixel(1, 1)), QColor(Qt::green));
    // The file is gone, so an image made again would be the red square.
    std::filesystem::remove(root.path() / "com" / "example" / "pics" / "green.png");
    // An equal cacheKey after the file is deleted proves the pixmap came from the cache, not the
    // disk.
    EXPECT_EQ(ImageManager::getImage("com.example.pics", "green.png").cacheKey(), first.cacheKey());
    ImageManager::setDefaultLocation("com.example.pics");
    // The one-argument form uses the default location and lands on the same cache entry.
    EXPECT_EQ(ImageManager::getImage("green.png").cacheKey(), first.cacheKey());

    // Removing by file name drops the entry, so the next call reads the deleted file and gets the
    // red square.
    ImageManager::remove("green.png");
    EXPECT_TRUE(isMissingImage(ImageManager::getImage("com.example.pics", "green.png")));
}

TEST_F(ImageManagerTest, MissingOrUndecodableFilesGiveTheCachedRedSquare) {
    for (const char* name : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(name);
        const QPixmap image = ImageManager::getImage("com.example.pics", name);
        EXPECT_TRUE(isMissingImage(image));
        // The fallback is cached under the name too: a second call returns the same pixmap.
        EXPECT_EQ(ImageManager::getImage("com.example.pics", name).cacheKey(), image.cacheKey());
    }
}

TEST_F(ImageManagerTest, AbsoluteNamesComeFromTheRootAndShippedPicturesLoad) {
    EXPECT_EQ(ImageManager::getImage("com.example.pics", "/top.png").size(), QSize(4, 3));
    SystemProperties::clearProperty("maravane.resources");
    // With the property cleared, the shipped pictures are used; a width over 6 rules out the
    // fallback square.
    const QPixmap shipped = ImageManager::getImage("", "/image/dialog/chat_75.png");
    EXPECT_FALSE(isMissingImage(shipped));
    EXPECT_GT(shipped.width(), 6);
}

TEST_F(ImageManagerTest, WithoutADefaultLocationTheNameAloneIsRefused) {
    ImageManager::setDefaultLocation(std::nullopt);
    try {
        ImageManager::getImage("/top.png");
        FAIL() << "no error";
    } catch (const util::NullPointerError& error) {
        // The error comes even for a slash name that would not need the location, and its message
        // names the missing value.
        EXPECT_STREQ(error.what(), "imageLocation");
    }
    EXPECT_THROW(ImageManager::getImageDescriptor("green.png"), util::NullPointerError);
}

TEST_F(ImageManagerTest, DescriptorsMakeANewUncachedImageEachTime) {
    ImageManager::setDefaultLocation("com.example.pics");
    const QPixmap cachedImage = ImageManager::getImage("/top.png");
    const QPixmap first = ImageManager::getImageDescriptor("/top.png");
    const QPixmap second = ImageManager::getImageDescriptor("/top.png");
    EXPECT_EQ(first.size(), QSize(4, 3));
    // Each descriptor call decodes the file anew, so no two share a cacheKey, nor with the cached
    // image.
    EXPECT_NE(first.cacheKey(), second.cacheKey());
    EXPECT_NE(first.cacheKey(), cachedImage.cacheKey());
    EXPECT_TRUE(isMissingImage(ImageManager::getImageDescriptor("absent-descriptor.png")));
}

}  // namespace
}  // namespace dunmerrow::lib::ui::resource
