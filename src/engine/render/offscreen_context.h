#pragma once

namespace Vantor {

/// An OpenGL ES 3.0 context that needs no display and has no framebuffer of its own.
class OffscreenContext {
public:
    /// Makes it current. Throws `std::runtime_error` when the machine cannot provide one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() const;

private:
    void* _display;
    void* _context = nullptr;
};

} // namespace Vantor
