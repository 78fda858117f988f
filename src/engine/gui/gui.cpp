/*
 * Draws debug controls with Dear ImGui in the caller's units, which are multiplied by `scale` on
 * the way in. Windows and areas go through `Panel`, which records the panel's rectangle and
 * restarts the item count; `BeginItem` then numbers each control and, inside a row, places it
 * beside the last one. Labels and buttons are also recorded in the layer with their centre and
 * whether they are in view. State pushed around a caller's body is undone by `Finally`, so an
 * exception leaves the stacks balanced.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_layer.h"

#include <fmt/core.h>
#include <imgui.h>

#include <map>
#include <utility>

namespace Vantor {
namespace {

constexpr int FixedPanel =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

/// Dear ImGui's pushes and pops must pair up even when a panel's body throws.
template <class Undo> class Finally {
public:
    explicit Finally(Undo undo) : _undo(undo) {}
    ~Finally() { _undo(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Undo _undo;
};

ImVec2 ToIm(Vec2 v) {
    return {v.x, v.y};
}
ImVec4 ToIm(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vec2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}

struct Run {
    std::string text;
    Color color;
};

// Take `HP `, then `low` inside a red tag, then `!`: that gives three runs, the outer two in the
// style's colour. An unknown name falls back to the style's colour, and a tag that is never closed
// stays in the text as written.
std::vector<Run> SplitRuns(std::string_view text, const GuiStyle& style) {
    static const std::map<std::string_view, Color> colors = {
        {"green", Rgb(0x5FE06A)},  {"red", Rgb(0xFF6060)},  {"yellow", Rgb(0xFFE14D)},
        {"orange", Rgb(0xFFA040)}, {"cyan", Rgb(0x60E0FF)}, {"grey", Rgb(0xA0A0A0)}};
    constexpr std::string_view opening = "<color=", closing = "</color>";
    std::vector<Run> runs;
    while (style.richText) {
        // A failed search gives npos, and searching from npos fails again, so testing `close`
        // covers all three.
        const std::size_t open = text.find(opening), nameEnd = text.find('>', open),
                          close = text.find(closing, nameEnd);
        if (close == std::string_view::npos) break;
        const auto color = colors.find(text.substr(open + opening.size(), nameEnd - open - opening.size()));
        if (open > 0) runs.push_back({std::string(text.substr(0, open)), style.color});
        runs.push_back({std::string(text.substr(nameEnd + 1, close - nameEnd - 1)),
                        color == colors.end() ? style.color : color->second});
        text.remove_prefix(close + closing.size());
    }
    if (runs.empty() || !text.empty()) runs.push_back({std::string(text), style.color});
    return runs;
}

// Reads the item submitted last, so call it right after that item.
Vec2 ItemCenter() {
    return (FromIm(ImGui::GetItemRectMin()) + FromIm(ImGui::GetItemRectMax())) / 2.0f;
}

// Tests one pixel against the current clip rectangle, so a point scrolled out of view counts as
// hidden.
bool IsShown(Vec2 point) {
    return ImGui::IsRectVisible(ToIm(point), ToIm(point + 1.0f));
}

} // namespace

GuiRect Gui::Window(const std::string& title, GuiRect rect, const Body& body) {
    // Right after `Begin` the last item is the title bar, so the drag is read before `body`
    // submits anything. The moved rectangle counts from the next pass, when the caller hands it
    // back.
    Panel(title, rect, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse, [&] {
        // Dear ImGui would move the window itself, but the caller owns its place.
        if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
            rect.x += ImGui::GetIO().MouseDelta.x / scale;
            rect.y += ImGui::GetIO().MouseDelta.y / scale;
        }
        body();
    });
    return rect;
}

void Gui::Area(const std::string& id, GuiRect rect, Color background, Vec2 padding, const Body& body) {
    _layer.OpenPass();
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToIm(background));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToIm(padding * scale));
    const Finally pop([] {
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
    });
    Panel(id, rect, FixedPanel, body);
}

void Gui::LabelAt(GuiRect rect, const std::string& text, const GuiStyle& style) {
    Area(fmt::format("label {} {}", rect.x, rect.y), rect, Color(0), Vec2(0),
         [&] { Label(text, style, rect.width, rect.height); });
    _layer._panels.pop_back(); // a bare label lets touches through
}

bool Gui::ButtonAt(GuiRect rect, const std::string& text, const GuiStyle& style) {
    bool isPressed = false;
    Area(fmt::format("button {} {}", rect.x, rect.y), rect, Color(0), Vec2(0), [&] {
        isPressed = Button(text, style, {rect.width, rect.height});
    });
    return isPressed;
}

void Gui::Label(const std::string& text, const GuiStyle& style, float width, float minHeight) {
    BeginItem();
    ImGui::PushFont(_layer.FontFor(style.fontSize * scale, style.bold));
    const float available = ImGui::GetContentRegionAvail().x - _rightMargin;
    // At scale 2 with 300 pixels available, a width of -50 leaves 200. The floor of 1 matters
    // because Dear ImGui takes a wrap width of 0 or less as no wrapping.
    const float room = std::max(width > 0 ? width * scale : available + width * scale, 1.0f);
    const std::vector<Run> runs = SplitRuns(text, style);
    std::string plain;
    for (const Run& run : runs) plain += run.text;

    const Vec2 extent = FromIm(ImGui::CalcTextSize(plain.c_str(), nullptr, false, room));
    const Vec2 size(width == 0 && !style.centered ? extent.x : room, std::max(extent.y, minHeight * scale));
    Vec2 pen = FromIm(ImGui::GetCursorScreenPos()) + (size - extent) * Vec2(style.centered ? 0.5f : 0, 0.5f);
    for (const Run& run : runs) {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToIm(pen), ImGui::GetColorU32(ToIm(run.color)),
                                            run.text.c_str(), nullptr, room);
        pen.x += ImGui::CalcTextSize(run.text.c_str()).x;
    }
    // Drawing straight to the list moves no cursor, so this claims the space and gives
    // `ItemCenter` an item.
    ImGui::Dummy(ToIm(size));
    ImGui::PopFont();
    _layer._controls.push_back({plain, ItemCenter(), false, IsShown(ItemCenter())});
}

bool Gui::Button(const std::string& text, const GuiStyle& style, Vec2 size) {
    BeginItem();
    ImGui::PushFont(_layer.FontFor(style.fontSize * scale, style.bold));
    // A caption shrinks to fit a button of fixed width.
    const float overflow =
        size.x > 0 ? ImGui::CalcTextSize(text.c_str()).x / std::max(size.x * scale - 8, 1.0f) : 0;
    ImGui::PopFont();
    // At scale 1 a 138-pixel caption in a 100-wide button has 92 pixels, an overflow of 1.5, so a
    // font size of 13 becomes about 8.7. Captions that fit are not enlarged.
    ImGui::PushFont(_layer.FontFor(style.fontSize * scale / std::max(overflow, 1.0f), style.bold));
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(style.color));
    ImGui::BeginDisabled(!enabled);
    // The identity comes from the item number alone, so a caption may change while the button is
    // held.
    const bool isPressed =
        ImGui::Button(fmt::format("{}###{}", text, _itemCount).c_str(), ToIm(size * scale));
    ImGui::EndDisabled();
    ImGui::PopStyleColor();
    ImGui::PopFont();
    _layer._controls.push_back({text, ItemCenter(), true, enabled && IsShown(ItemCenter())});
    return isPressed;
}

float Gui::Slider(float value, float min, float max, float width) {
    BeginItem();
    ImGui::SetNextItemWidth(width * scale);
    ImGui::SliderFloat(fmt::format("###{}", _itemCount).c_str(), &value, min, max, "",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    return value;
}

int Gui::SelectionGrid(int selected, std::span<const std::string> captions, int columns,
                       const GuiStyle& style) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Three columns in 300 pixels with gaps of 8 give (300 + 8) / 3 - 8, about 94.7 each. Dividing
    // by `scale` undoes the multiplication in `Button`.
    const float width =
        ((ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(columns) - gap) / scale;
    int choice = selected;
    for (int i = 0; i < std::ssize(captions); ++i) {
        if (i % columns != 0) ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(i == selected ? ImGuiCol_ButtonActive
                                                                                      : ImGuiCol_Button));
        if (Button(captions[i], style, {width, 0})) choice = i;
        ImGui::PopStyleColor();
    }
    return choice;
}

void Gui::Space(float height) {
    BeginItem();
    ImGui::Dummy({0, height * scale});
}

void Gui::Row(const Body& body) {
    // Counting restarts at zero for this row, and a row outside it gets its own count back.
    const Finally restore([this, outer = std::exchange(_itemsInRow, 0)] { _itemsInRow = outer; });
    body();
}

void Gui::Box(const Body& body, Color background, Vec2 padding) {
    padding *= scale;
    const Vec2 corner = FromIm(ImGui::GetCursorScreenPos());
    const float width = ImGui::GetContentRegionAvail().x - _rightMargin;

    // The background is drawn last, when the height is known, into a channel behind the contents.
    ImDrawList* list = ImGui::GetWindowDrawList();
    ImDrawListSplitter channels;
    channels.Split(list, 2);
    channels.SetCurrentChannel(list, 1);
    ImGui::SetCursorScreenPos(ToIm(corner + padding));
    ImGui::BeginGroup();
    // Dear ImGui knows nothing of the right padding, so labels and nested boxes subtract this
    // margin themselves.
    _rightMargin += padding.x;
    const Finally close([&] {
        _rightMargin -= padding.x;
        ImGui::EndGroup();
        const Vec2 size(width, ImGui::GetItemRectSize().y + 2 * padding.y);
        channels.SetCurrentChannel(list, 0);
        list->AddRectFilled(ToIm(corner), ToIm(corner + size), ImGui::GetColorU32(ToIm(background)), 4);
        channels.Merge(list);
        // Returning to the corner and claiming the whole size puts the next control below the
        // padding, not just below the contents.
        ImGui::SetCursorScreenPos(ToIm(corner));
        ImGui::Dummy(ToIm(size));
    });
    body();
}

Vec2 Gui::Scroll(const std::string& id, float reserve, const Body& body) {
    ImGui::BeginChild(id.c_str(), {0, -reserve * scale});
    const Finally end([this, count = _itemCount] {
        ImGui::EndChild();
        _itemCount = count; // what follows keeps its identity however much the list grows
    });
    body();
    // Read before `end` runs, while the scrolling child is still the current window.
    return Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / scale;
}

void Gui::Panel(const std::string& id, GuiRect rect, int flags, const Body& body) {
    _layer.OpenPass();
    const GuiRect pixels{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    _layer._panels.push_back(pixels);
    // Identities restart here, so a control keeps its own from pass to pass as long as the number
    // of controls before it stays the same.
    _itemCount = 0;
    ImGui::SetNextWindowPos({pixels.x, pixels.y});
    ImGui::SetNextWindowSize({pixels.width, pixels.height});
    ImGui::PushFont(_layer.FontFor(GuiStyle().fontSize * scale, false));
    ImGui::Begin(id.c_str(), nullptr, flags);
    // `End` is due whatever `Begin` returned, and the font, pushed first, is popped last.
    const Finally end([] {
        ImGui::End();
        ImGui::PopFont();
    });
    body();
}

void Gui::BeginItem() {
    ++_itemCount;
    // The first item of a row starts the line; those after it join it.
    if (_itemsInRow && (*_itemsInRow)++ > 0) ImGui::SameLine();
}

} // namespace Vantor
