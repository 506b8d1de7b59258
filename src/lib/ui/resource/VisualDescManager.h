#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "lib/ui/resource/VisualDesc.h"

namespace dunmerrow::lib::ui::resource {

// The process-wide lookup of visual descriptions. The user-interface text file
// "/resource/visualdesc.xml" is read at the first lookup and kept until the process ends; a
// failed read is tried again at the next lookup. Safe to call from any thread.
class VisualDescManager {
public:
    VisualDescManager() = delete;

    // The entry of that exact (case-sensitive) name; never null. IllegalStateError "Failed
    // store initialisation." when the file cannot be loaded (the cause is logged),
    // IllegalArgumentError "name[<name>] not found." when it holds no such entry.
    static std::shared_ptr<const VisualDesc> getVisualDesc(const std::string& name);

    // The entry's text.
    static std::string getText(const std::string& name);

    // The entry's tooltip: absent when it has none, "" when it is empty.
    static std::optional<std::string> getToolTipText(const std::string& name);

    // Replaces the location of the text file and returns the previous one (absent when the
    // built-in file was missing). When nothing is loaded yet the file is loaded from the new
    // location at once, and a failure reaches the caller (the new location stays). Once
    // loaded, the location no longer matters. Null: NullPointerError "storeURL".
    static std::optional<std::filesystem::path> setStoreLocation(
        std::optional<std::filesystem::path> storeUrl);
};

}  // namespace dunmerrow::lib::ui::resource
