/*
 * Builds and posts one report. submit gathers the fields into a form, posts it through
 * HttpPostHelper with its default timeouts, and rewrites the line ends of the body. Each exception
 * it catches is returned as text instead of being raised.
 */
#include "lib/ui/dialog/bugreport/BugReport.h"

#include <exception>
#include <utility>

#include "lib/util/ExceptionHelper.h"
#include "lib/util/HttpStatusError.h"

namespace dunmerrow::lib::ui::dialog::bugreport {

using lib::util::FormFields;
using lib::util::HttpPostHelper;

BugReport::BugReport(std::string kestruneUrl, std::string userName)
    : userName_(std::move(userName)), kestruneUrl_(std::move(kestruneUrl)) {}

std::string BugReport::toString() const {
    return "BugReport[userName[" + userName_ + "] kestruneUrl[" + kestruneUrl_ + "] project[" +
           project_ + "] area[" + area_ + "] description[" + description_ + "] forceNewBug[" +
           (forceNewBug_ ? "true" : "false") + "] customerEmail[" + customerEmail_ +
           "] extraInformation[" + extraInformation_ + "] defaultMsg[" + defaultMsg_ + "]]";
}

std::string BugReport::submit() const {
    // Fields are posted in this order, and Email is added only when an address was given.
    FormFields fields = {
        {"ScoutUserName", userName_},  {"ScoutProject", project_},   {"ScoutArea", area_},
        {"Description", description_}, {"Extra", extraInformation_},
    };
    if (!customerEmail_.empty()) {
        fields.emplace_back("Email", customerEmail_);
    }
    // The flag is sent as "1" or "0", while FriendlyResponse is always "1".
    fields.emplace_back("ForceNewBug", forceNewBug_ ? "1" : "0");
    fields.emplace_back("ScoutDefaultMessage", defaultMsg_);
    fields.emplace_back("FriendlyResponse", "1");
    try {
        return httpPostPrequest(kestruneUrl_, fields);
    } catch (const lib::util::HttpStatusError& error) {
        // A 404 or 410 means the form is gone, so the fixed connection message is returned instead
        // of a trace.
        if (error.statusCode() == 404 || error.statusCode() == 410) {
            return NOT_FOUND_RESPONSE;
        }
        return lib::util::ExceptionHelper::stackTraceAsString(error);
    } catch (const std::exception& error) {
        return lib::util::ExceptionHelper::stackTraceAsString(error);
    }
}

std::string BugReport::httpPostPrequest(const std::string& url, const FormFields& fields) {
    return extractResponse(
        HttpPostHelper::postForm(url, fields, HttpPostHelper::defaultTimeouts()));
}

// Line by line as a line reader splits text: "\n", "\r\n" and a lone "\r" end a line; each
// line is kept with "\n" after it, a last line without terminator included.
std::string BugReport::extractResponse(std::string_view body) {
    std::string text;
    // The extra byte leaves room for a final "\n" when the body ends without a terminator.
    text.reserve(body.size() + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' || body[i] == '\r') {
            text.append(body.substr(start, i - start));
            text += '\n';
            // "\r\n" counts as one line end, and skipping its '\n' keeps it from adding an empty
            // line. For example, "a\r\nb" gives "a\nb\n", while "a\r\rb" gives "a\n\nb\n".
            if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // Text after the last terminator is kept and given a "\n"; an empty body gives "".
    if (start < body.size()) {
        text.append(body.substr(start));
        text += '\n';
    }
    return text;
}

}  // namespace dunmerrow::lib::ui::dialog::bugreport
