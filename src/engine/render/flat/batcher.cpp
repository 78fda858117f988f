/*
 * Gathers triangles into batches that share a texture and a clip, then uploads all vertices at
 * once and draws the batches in order. Use has to come before the first Add, and again after each
 * Flush, because Add counts into the last batch.
 */
#include "engine/render/flat/batcher.h"

#include "core/numbers.h"

namespace Vantor {

Batcher::Batcher(const std::filesystem::path& assetDir)
    : _textured(assetDir, "flat.vert", "flat.frag"),
      _plain(assetDir, "flat.vert", "flat.frag", "#define PLAIN") {
    _layout.Describe(_buffer, sizeof(FlatVertex),
                     {{0, 2, offsetof(FlatVertex, position)},
                      {1, 2, offsetof(FlatVertex, uv)},
                      {2, 4, offsetof(FlatVertex, color)},
                      {3, 3, offsetof(FlatVertex, style)}});
}

void Batcher::Use(const Gl::Texture* texture, const Bounds& clip) {
    const glm::ivec4 pixels(RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.max.x),
                            RoundToInt(clip.max.y));
    // Dropping an unused batch lets the one before it go on: texture A, then B with nothing drawn,
    // then A again makes a single draw call.
    if (!_batches.empty() && _batches.back().count == 0) _batches.pop_back();
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != pixels)
        _batches.push_back({texture, pixels, static_cast<GLint>(_vertices.size()), 0});
}

void Batcher::Add(const FlatVertex& triangleCorner) {
    _vertices.push_back(triangleCorner);
    ++_batches.back().count;
}

void Batcher::AddQuad(const std::array<FlatVertex, 4>& corners) {
    for (const int index : {0, 1, 2, 0, 2, 3}) Add(corners[index]);
}

int Batcher::Flush(glm::ivec2 screenSize) {
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Order alone decides what covers what, and corners may go round either way. Neither state is
    // switched back on at the end.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _layout.Bind();
    _buffer.Upload(_vertices, GL_STREAM_DRAW);

    std::erase_if(_batches, [](const Batch& batch) { return batch.count == 0; });
    for (const auto& [texture, clip, first, count] : _batches) {
        const Gl::Program& program = texture ? _textured : _plain;
        program.Use();
        program.Set("screenSize", Vec2(screenSize));
        if (texture) texture->Bind();
        // Scissor boxes count from the bottom: on a screen 1000 high, a clip that ends at 300
        // starts at 700. A clip whose edges have crossed becomes empty, as a negative size is a GL
        // error.
        glScissor(clip.x, screenSize.y - clip.w, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    const auto calls = static_cast<int>(_batches.size());
    _batches.clear();
    _vertices.clear();
    return calls;
}

} // namespace Vantor
