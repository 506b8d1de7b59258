/*
 * Turns second counts and rest kinds into display text from the visual descriptions. getDuration
 * splits the seconds into hours, minutes and seconds, lets appendPart add each nonzero part with
 * its singular or plural word, then cuts the spaces at both ends.
 */
#include "view/RestHelper.h"

#include "lib/ui/resource/VisualDescManager.h"

namespace dunmerrow::maravane::view {

namespace {

using lib::ui::resource::VisualDescManager;

// Adds nothing for a zero count. A count of 1 takes the singular key and any other the plural, and
// each part ends with a space.
void appendPart(std::string& text, int count, const char* one, const char* many) {
    if (count == 0) {
        return;
    }
    text += std::to_string(count);
    text += ' ';
    text += VisualDescManager::getText(count == 1 ? one : many);
    text += ' ';
}

}  // namespace

std::string RestHelper::getDuration(int seconds) {
    const int hours = seconds / 3600;
    // These are the seconds left under a full hour: 3725 gives hours 1 and rest 125, which becomes
    // 2 minutes and 5 seconds.
    const int rest = seconds - 3600 * hours;
    std::string text;
    appendPart(text, hours, "RestDuration.Hour", "RestDuration.Hours");
    appendPart(text, rest / 60, "RestDuration.Minute", "RestDuration.Minutes");
    appendPart(text, rest % 60, "RestDuration.Second", "RestDuration.Seconds");
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string RestHelper::getName(const model::scheduler::RestType* type) {
    if (type == nullptr) {
        return {};
    }
    return VisualDescManager::getText(type->getName());
}

}  // namespace dunmerrow::maravane::view
