// Finds the way an edge runs from the brightness at a pixel's four corners, and blends along it.
uniform sampler2D picture;
uniform vec2 pixel;

in vec2 screenUv;
out vec4 result;

vec3 At(vec2 offset) {
    return texture(picture, screenUv + offset * pixel).rgb;
}

float Brightness(vec2 offset) {
    return dot(At(offset), vec3(0.4, 0.45, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 edge = vec2(falling - rising, falling + rising);

    // The nearer an edge is to level or upright, the longer its steps and the further the blend reaches.
    vec2 reach = edge / (min(abs(edge.x), abs(edge.y)) + length(edge) * 0.3 + 0.05) * 0.55;
    result = vec4((At(reach) + At(-reach)) * 0.5, 1.0);
}
