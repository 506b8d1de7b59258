#pragma once

#include <gtest/gtest.h>

#include "lib/ui/resource/ImageManager.h"

namespace dunmerrow::test::ui {

// Images are found as at start-up: in the model's resource folder. Register it with
// testing::AddGlobalTestEnvironment.
class ImageLocation : public testing::Environment {
public:
    void SetUp() override {
        lib::ui::resource::ImageManager::setDefaultLocation("com.dunmerrow.maravane.model");
    }
};

}  // namespace dunmerrow::test::ui
