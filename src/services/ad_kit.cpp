/*
 * Names ad kinds and view positions by using the enumerator's value as an index, so each table
 * must keep its enum's order; `at` throws for a value beyond it.
 */
#include "services/ad_kit.h"

namespace Vantor {

std::string_view NameOf(AdKind kind) {
    static constexpr std::array names{"Interstitial", "Rewarded", "Banner", "MREC", "AppOpen"};
    return names.at(static_cast<std::size_t>(kind));
}

std::string_view NameOf(AdViewPosition position) {
    static constexpr std::array names{"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                      "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return names.at(static_cast<std::size_t>(position));
}

} // namespace Vantor
