#pragma once

#include "core/math.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Vantor {

class GuiLayer;

/// In screen pixels from the top left, divided by the GUI's scale.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
    float fontSize = 13;
    Color color{1};
    bool bold = false;
    bool centered = false;
    bool richText = false; ///< Honours `<color=NAME>` and `</color>`: green, red, yellow, orange, cyan, grey.
};

/// The immediate-mode GUI of the debug panels, valid during `Component::OnGui`. Controls flow from top to
/// bottom inside a window or an area; a width or height of 0 is whatever suits the contents.
class Gui {
public:
    using Body = std::function<void()>;

    explicit Gui(GuiLayer& layer) : _layer(layer) {}

    /// Multiplies every position, size and font. Set it back before returning.
    float scale = 1;

    /// Off: controls are greyed and ignore presses. Set it back before returning.
    bool enabled = true;

    /// A titled window that can be dragged; gives its rectangle after this pass.
    GuiRect Window(const std::string& title, GuiRect rect, const Body& body);

    /// A fixed panel without a title.
    void Area(const std::string& id, GuiRect rect, Color background, Vec2 padding, const Body& body);

    /// Single controls that need no window.
    void LabelAt(GuiRect rect, const std::string& text, const GuiStyle& style = {});
    bool ButtonAt(GuiRect rect, const std::string& text, const GuiStyle& style = {});

    /// Wraps at `width`, or at the panel's edge. A negative width leaves that much room on the right.
    void Label(const std::string& text, const GuiStyle& style = {}, float width = 0, float minHeight = 0);
    bool Button(const std::string& text, const GuiStyle& style = {}, Vec2 size = {0, 0});
    float Slider(float value, float min, float max, float width);

    /// A grid of buttons of which one is lit; gives the choice.
    int SelectionGrid(int selected, std::span<const std::string> captions, int columns,
                      const GuiStyle& style = {});
    void Space(float height);

    /// Lays the controls of `body` side by side.
    void Row(const Body& body);

    /// A framed group as wide as the panel.
    void Box(const Body& body, Color background = {1, 1, 1, 0.08f}, Vec2 padding = {6, 4});

    /// Scrolls `body` in the rest of the panel, less `reserve` at the bottom. The GUI keeps the offset and
    /// gives it back.
    Vec2 Scroll(const std::string& id, float reserve, const Body& body);

private:
    void Panel(const std::string& id, GuiRect rect, int flags, const Body& body);
    void BeginItem();

    GuiLayer& _layer;
    std::optional<int> _itemsInRow;
    int _itemCount = 0;
    float _rightMargin = 0;
};

} // namespace Vantor
