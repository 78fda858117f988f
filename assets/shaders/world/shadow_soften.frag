uniform highp sampler2DShadow shadowMap;
uniform vec2 reach;

in vec2 screenUv;
out vec4 result;

float Lit(vec2 offset) {
    const float GroundDepth = 0.999;
    return texture(shadowMap, vec3(screenUv + offset * reach, GroundDepth));
}

void main() {
    float lit = (Lit(vec2(-1, -1)) + Lit(vec2(1, -1)) + Lit(vec2(-1, 1)) + Lit(vec2(1, 1))) / 4.0;
    // Shadows fade out at the border, which the ground beyond the map repeats.
    vec2 inside = clamp((0.49 - abs(screenUv - 0.5)) * 20.0, 0.0, 1.0);
    result = vec4((1.0 - lit) * inside.x * inside.y);
}
