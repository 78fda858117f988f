/*
 * Packs bordered pictures into shelves on square pages, and gives any picture longer than a third
 * of a page its own texture. Regions hold pointers to textures, which stay valid because a deque
 * does not move its elements when it grows at the end.
 */
#include "engine/render/flat/atlas.h"

#include "engine/render/flat/pixels.h"

namespace Vantor {

Atlas::Atlas(int pageSize) : _pageSize(pageSize) {
    _white = Add({1, 1, {255, 255, 255, 255}});
}

Region Atlas::Add(const Picture& picture) {
    // A backdrop would leave no room for anything else.
    if (std::max(picture.width, picture.height) > _pageSize / 3) {
        const Gl::Texture& own = _textures.emplace_back(glm::ivec2(picture.width, picture.height));
        own.Upload({0, 0}, own.Size(), picture.pixels.data());
        return {&own};
    }

    const Picture bordered = Bordered(picture);
    const glm::ivec2 size(bordered.width, bordered.height);
    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += size.x;
    shelf.page->Upload(corner, size, bordered.pixels.data());

    const auto pageSize = static_cast<float>(_pageSize);
    // The region leaves out the outermost pixel on each side, which belongs to the border.
    return {shelf.page, Vec2(corner + 1) / pageSize, Vec2(corner + size - 1) / pageSize};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    constexpr int Step = 16;
    // Rounds up to a multiple of 16, so 17 becomes 32, and such a picture accepts shelves from 32
    // to 48 high.
    const int height = (size.y + Step - 1) / Step * Step;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= _pageSize)
            return shelf;

    if (!_shelves.empty()) {
        // The newest shelf is the lowest on the newest shared page, so only the room below it
        // needs checking.
        const Shelf last = _shelves.back();
        const int top = last.next.y + last.height;
        if (top + height <= _pageSize) return _shelves.emplace_back(Shelf{last.page, {0, top}, height});
    }
    return _shelves.emplace_back(Shelf{&_textures.emplace_back(glm::ivec2(_pageSize)), {0, 0}, height});
}

} // namespace Vantor
