#include "light.glsl"

uniform sampler2D softShadows;

in vec4 surface;
in vec4 place;
out vec4 result;

void main() {
    float away = distance(place.xy, eye.xz);

    // Mown diamonds, which blur and then vanish before they are small enough to shimmer.
    vec2 wave = abs(fract(vec2(place.x + place.y, place.x - place.y) / 11.0) - 0.5) - 0.25;
    vec2 stripes = clamp(wave * (700.0 / (away + 10.0)), -1.0, 1.0);
    float mown = stripes.x * stripes.y * surface.a * clamp(1.3 - away / 110.0, 0.0, 1.0);
    vec3 color = surface.rgb + mown * vec3(0.03, 0.022, 0.008);

    color *= mix(vec3(1.0), ShadeColor * vec3(1.05, 1.12, 1.0), texture(softShadows, place.zw).r);
    result = vec4(mix(color, haze, Haze(away)) * tint, 1.0);
}
