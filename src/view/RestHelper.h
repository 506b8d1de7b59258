#pragma once

#include <string>

#include "model/scheduler/RestType.h"

namespace dunmerrow::maravane::view {

// Duration texts and display names of the kinds of pause, from the visual descriptions.
class RestHelper {
public:
    RestHelper() = delete;

    // Hours, minutes and seconds in words, zero parts left out: 3605 gives "1 hour 5 seconds",
    // 0 the empty text. Hours are not folded into days.
    static std::string getDuration(int seconds);

    // "Rest Break", "Microrest" or "No scheduled rest"; the empty text for no type.
    static std::string getName(const model::scheduler::RestType* type);
};

}  // namespace dunmerrow::maravane::view
