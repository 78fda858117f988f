#pragma once

#include "engine/ui/graphics.h"

namespace Vantor {

/// Shows the same words on every text that is set.
inline void ShowOnAll(const std::vector<Handle<Text>>& texts, const std::string& words) {
    for (const auto& text : texts)
        if (text) text->text = words;
}

/// Shows or hides every object that is set.
inline void SetAllShown(const std::vector<Handle<Object>>& objects, bool isShown) {
    for (const auto& object : objects)
        if (object) object->SetShown(isShown);
}

inline void ShowAll(const std::vector<Handle<Object>>& objects) {
    SetAllShown(objects, true);
}
inline void HideAll(const std::vector<Handle<Object>>& objects) {
    SetAllShown(objects, false);
}

} // namespace Vantor
