#include "scenes/world/dressing.h"
#include "scenes/world/meadow.h"

namespace Vantor::Looks {

SpriteView& Landscape(Object& object) {
    AddPart<MeadowFloor>(object, "Meadow", {.shading = Shading::Ground});
    AddPart<MeadowScenery>(object, "Scenery", {.shading = Shading::Scenery});

    auto& sky = object.Add<SpriteView>();
    sky.sprite = "sky";
    sky.size = {2, 0.625f};
    sky.haze = Rgb(0xB5E8C0);
    return sky;
}

} // namespace Vantor::Looks
