#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "lib/util/HttpPostHelper.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

// One submission of a problem report to the issue tracker's web form. The answer, or the text
// of the failure, comes back as text: submit never raises for a failed post.
class BugReport {
public:
    // Answer shown when the tracker's form is not found (HTTP 404 or 410).
    static constexpr const char* NOT_FOUND_RESPONSE =
        "Unable to contact the Support server.\r\nPlease check that you are connected to the "
        "Internet.\r\n\r\nThank you.";

    BugReport(std::string kestruneUrl, std::string userName);

    // "BugReport[userName[...] kestruneUrl[...] ... defaultMsg[...]]".
    std::string toString() const;

    const std::string& getArea() const { return area_; }
    const std::string& getCustomerEmail() const { return customerEmail_; }
    const std::string& getDefaultMsg() const { return defaultMsg_; }
    const std::string& getDescription() const { return description_; }
    const std::string& getExtraInformation() const { return extraInformation_; }
    const std::string& getKestruneUrl() const { return kestruneUrl_; }
    bool getForceNewBug() const { return forceNewBug_; }
    const std::string& getProject() const { return project_; }
    const std::string& getUserName() const { return userName_; }

    void setArea(std::string area) { area_ = std::move(area); }
    void setCustomerEmail(std::string customerEmail) { customerEmail_ = std::move(customerEmail); }
    void setDefaultMsg(std::string defaultMsg) { defaultMsg_ = std::move(defaultMsg); }
    void setDescription(std::string description) { description_ = std::move(description); }
    void setExtraInformation(std::string extraInformation) {
        extraInformation_ = std::move(extraInformation);
    }
    void setForceNewBug(bool forceNewBug) { forceNewBug_ = forceNewBug; }
    void setProject(std::string project) { project_ = std::move(project); }

    // Posts the form fields to the submission URL and returns the tracker's answer: each line
    // of the body followed by "\n". A 404 or 410 gives NOT_FOUND_RESPONSE, any other failure
    // its stack-trace text.
    std::string submit() const;

private:
    static std::string httpPostPrequest(const std::string& url,
                                        const lib::util::FormFields& fields);
    static std::string extractResponse(std::string_view body);

    std::string userName_;
    std::string kestruneUrl_;
    std::string project_;
    std::string area_;
    std::string description_;
    std::string extraInformation_;
    std::string customerEmail_;
    std::string defaultMsg_;
    bool forceNewBug_ = false;
};

}  // namespace dunmerrow::lib::ui::dialog::bugreport
