#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmerrow::lib::util {

// Fills message patterns with values.
class MessageHelper {
public:
    MessageHelper() = delete;

    // Replaces each "{n}" of the pattern by argument n (nullopt gives "null"); an index past
    // the arguments stays "{n}". An apostrophe quotes a stretch in which braces are literal,
    // and two apostrophes give one. Raises IllegalArgumentError for an unclosed placeholder,
    // an index that is not a non-negative number, or a format type ("{0,number}").
    static std::string formatMessage(std::string_view pattern,
                                     const std::vector<std::optional<std::string>>& arguments);
};

}  // namespace dunmerrow::lib::util
