#pragma once

#include <array>
#include <string>

#include "view/page/RestPage.h"

namespace dunmerrow::maravane::view::page {

// Microrests: the rest-break page with its own time lists and the microrest keys. Its
// warnings go to the rest-break page's logger.
class MicroRestPage : public RestPage {
public:
    static constexpr const char* PAGE_ID = "MicroRestPreferencePage";
    static std::string getPageId() { return PAGE_ID; }

    // Minutes, except the rest time, which is seconds.
    static constexpr std::array USAGE_TIME_LIST{15, 10, 5, 3};
    static constexpr std::array REST_TIME_LIST{60, 30, 15};
    static constexpr std::array DELAY_TIME_LIST{5, 2, 1};

    MicroRestPage(QWidget* parent, const std::string& pageId);

    void getControls(lib::persistance::IPreferenceStore& store) const override;
    void resetControls(const lib::persistance::IPreferenceStore& store) override;
    void setControls(const lib::persistance::IPreferenceStore& store) override;
};

}  // namespace dunmerrow::maravane::view::page
