#pragma once

#include "engine/gui/gui.h"
#include "engine/render/sprite.h"

struct ImFont;
struct ImGuiContext;

namespace Vantor {

class App;

/// Triangles in screen pixels from the top left, over the layer's font picture.
struct GuiMesh {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    GuiRect clip;
    std::shared_ptr<const Picture> picture;
    std::vector<Vertex> triangles; ///< Three vertices each.
};

/// Runs the GUI pass once a frame and keeps its result. It costs nothing until a panel draws.
class GuiLayer {
public:
    /// What a tester sees, for the scripted player.
    struct Control {
        std::string text;
        Vec2 center;
        bool isButton;
        bool isReachable;
    };

    explicit GuiLayer(App& app) : _app(app) {}
    ~GuiLayer();

    /// Claims the touches that begin on a panel.
    void ReadInput();
    void RunPass();

    std::vector<GuiMesh> Meshes() const;
    const std::vector<Control>& Controls() const { return _controls; }
    bool Covers(Vec2 screenPoint) const;

private:
    friend class Gui;

    void CreateContext();
    void OpenPass();
    ImFont* FontFor(float size, bool bold) const;

    App& _app;
    ImGuiContext* _context = nullptr;
    std::shared_ptr<Picture> _fontPicture;
    std::vector<GuiRect> _panels;
    std::vector<Control> _controls;
    std::optional<int> _touchId;
    bool _isPassOpen = false;
    bool _hasDrawn = false;
};

} // namespace Vantor
