#include "light.glsl"

uniform sampler2D softShadows;

in vec4 surface;
in vec4 place;
out vec4 result;

void main() {
    float away = distance(place.xy, eye.xz);

    // Mown diamonds, which blur and then vanish before they are small enough to shimmer.
    vec2 wave = abs(fract(vec2(place.x + place.y, place.x - place.y) / 7.0) - 0.5) - 0.25;
    vec2 stripes = clamp(wave * (1500.0 / (away + 5.0)), -1.0, 1.0);
    float mown = stripes.x * stripes.y * surface.a * clamp(1.5 - away / 55.0, 0.0, 1.0);
    vec3 color = surface.rgb + mown * vec3(0.03, 0.018, 0.006);

    // Shade deepens a colour as well as darkening it; grey shadows would look like dirt.
    color *= mix(vec3(1.0), mix(ShadeColor, color, 0.42), texture(softShadows, place.zw).r);
    result = vec4(mix(color, haze, Haze(place.y)) * tint, 1.0);
}
