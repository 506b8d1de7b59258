#pragma once

#include <memory>
#include <string>

#include "lib/ui/reader/ContentHeading.h"

namespace dunmerrow::test {

// A small contents tree:
//   A (A1, A2 (A2a)), B, C (C1)
// every heading on page "<first letter>.html" with its text as anchor.
inline std::shared_ptr<lib::ui::reader::ContentHeading> makeHeadingTree() {
    using lib::ui::reader::ContentHeading;
    auto make = [](const std::string& text, int level) {
        return std::make_shared<ContentHeading>(text, text, text.substr(0, 1) + ".html", level);
    };
    auto root = std::make_shared<ContentHeading>();
    auto a = make("A", 1);
    auto a2 = make("A2", 2);
    a2->addChildHeading(make("A2a", 3));
    a->addChildHeading(make("A1", 2));
    a->addChildHeading(a2);
    auto c = make("C", 1);
    c->addChildHeading(make("C1", 2));
    root->addChildHeading(a);
    root->addChildHeading(make("B", 1));
    root->addChildHeading(c);
    return root;
}

}  // namespace dunmerrow::test
