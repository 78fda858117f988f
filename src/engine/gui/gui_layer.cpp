/*
 * Runs one GUI pass through Dear ImGui and turns the draw data into textured triangles. RunPass
 * lets the scene draw, and the first OpenPass of a pass starts the ImGui frame, building the
 * context and fonts if there are none. Meshes then converts what was rendered, or returns nothing
 * if no pass was opened. ReadInput tests new touches against the panels still listed, so it has to
 * run before RunPass clears them.
 */
#include "engine/gui/gui_layer.h"

#include "engine/app.h"

#include <imgui.h>

namespace Vantor {
namespace {

constexpr const char* FontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr float SmallFont = 15;
constexpr float LargeFont = 30;

} // namespace

GuiLayer::~GuiLayer() {
    if (_context) ImGui::DestroyContext(_context);
}

// Right and bottom edges are left out: a panel at x 10 with width 20 covers 10 up to, but not
// including, 30.
bool GuiLayer::Covers(Vec2 point) const {
    return std::ranges::any_of(_panels, [point](const GuiRect& r) {
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
    });
}

void GuiLayer::ReadInput() {
    const auto& touches = _app.input.Touches();
    if (std::ranges::none_of(touches, [this](const Touch& touch) { return touch.id == _touchId; }))
        _touchId.reset();
    for (const Touch& touch : touches) {
        if (touch.phase != Touch::Phase::Began) continue;
        // A touch that begins under the followed id is a new press, so it must hit a panel again
        // before it steers the GUI.
        if (touch.id == _touchId) _touchId.reset();
        if (!Covers(touch.position)) continue;
        _app.input.Claim(touch.id);
        // ImGui gets a single pointer, so further touches on panels are claimed but not followed.
        if (!_touchId) _touchId = touch.id;
    }
}

void GuiLayer::RunPass() {
    _panels.clear();
    _controls.clear();
    Gui gui(*this);
    _app.scene.RunGui(gui);
    // Closing the pass lets the next OpenPass start a new frame. Render needs a NewFrame before
    // it, hence the check.
    _hasDrawn = std::exchange(_isPassOpen, false);
    if (_hasDrawn) ImGui::Render();
}

std::vector<GuiMesh> GuiLayer::Meshes() const {
    std::vector<GuiMesh> meshes;
    if (!_hasDrawn) return meshes;
    ImGui::SetCurrentContext(_context);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ImGui gives the clip as two corners: (10, 20, 110, 70) becomes a rectangle at 10, 20
            // of 100 by 50.
            GuiMesh& mesh = meshes.emplace_back(
                GuiMesh{{clip.x, clip.y, clip.z - clip.x, clip.w - clip.y}, _fontPicture});
            for (const ImDrawIdx index :
                 std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Indices count from the command's own vertex offset, which the renderer flag set
                // in CreateContext permits.
                const ImDrawVert& vertex = list->VtxBuffer.Data[command.VtxOffset + index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                mesh.triangles.push_back({{vertex.pos.x, vertex.pos.y},
                                          {vertex.uv.x, vertex.uv.y},
                                          {color.x, color.y, color.z, color.w}});
            }
        }
    }
    return meshes;
}

void GuiLayer::CreateContext() {
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigWindowsMoveFromTitleBarOnly = true;

    // Latin, punctuation, arrows and geometric shapes.
    static constexpr ImWchar ranges[] = {0x20, 0xFF, 0x2010, 0x2027, 0x2190, 0x2195, 0x25A0, 0x25CF, 0};
    // FontFor relies on this order: regular small, regular large, bold small, bold large. A
    // missing file still fills its two places with the default font.
    for (const char* file : FontFiles)
        for (const float size : {SmallFont, LargeFont})
            if (std::filesystem::exists(file))
                io.Fonts->AddFontFromFileTTF(file, size, nullptr, ranges);
            else
                io.Fonts->AddFontDefault();

    _fontPicture = std::make_shared<Picture>();
    unsigned char* pixels = nullptr;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &_fontPicture->width, &_fontPicture->height);
    // The atlas owns the bytes behind `pixels`, so the picture takes a copy, four bytes to a
    // pixel.
    _fontPicture->pixels.assign(pixels,
                                pixels + std::ptrdiff_t{4} * _fontPicture->width * _fontPicture->height);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    style.Colors[ImGuiCol_Button] = {0.2f, 0.3f, 0.5f, 1};
}

void GuiLayer::OpenPass() {
    if (std::exchange(_isPassOpen, true)) return;
    if (!_context) CreateContext();
    ImGui::SetCurrentContext(_context);

    const Input& input = _app.input;
    const auto touch =
        std::ranges::find_if(input.Touches(), [this](const Touch& t) { return t.id == _touchId; });
    const bool isTouched = touch != input.Touches().end();
    ImGuiIO& io = ImGui::GetIO();
    if (isTouched || input.Wheel() != 0) {
        const Vec2 position = isTouched ? touch->position : input.WheelPosition();
        io.MousePos = {position.x, position.y};
    } else {
        // ImGui reads this position as no mouse at all, so nothing stays hovered.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
    }
    // In its last frame a touch still gives its position but with the button up, so the release
    // lands where the finger left.
    io.MouseDown[0] = isTouched && touch->phase != Touch::Phase::Ended;
    io.MouseWheel = input.Wheel();
    io.DisplaySize = {_app.screenSize.x, _app.screenSize.y};
    // ImGui needs a time step above zero.
    io.DeltaTime = std::max(_app.clock.RealDelta(), 1e-4f);
    ImGui::NewFrame();
}

ImFont* GuiLayer::FontFor(float size, bool bold) const {
    // Bold 20 picks font 3 and scales it by 20/30; regular 16 picks font 0 at 16/15.
    ImFont* font = ImGui::GetIO().Fonts->Fonts[(bold ? 2 : 0) + (size > SmallFont * 1.2f ? 1 : 0)];
    font->Scale = size / font->FontSize;
    return font;
}

} // namespace Vantor
