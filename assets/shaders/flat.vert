uniform vec2 screenSize;

layout(location = 0) in vec2 position; // pixels from the top left
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec3 styleIn;

out vec2 uv;
out vec4 color;
flat out vec3 style;

void main() {
    uv = uvIn;
    color = colorIn;
    style = styleIn;
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
