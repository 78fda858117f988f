#include "light.glsl"

uniform sampler2D decals;
uniform highp sampler2DShadow shadowMap;

in vec4 surface;
in vec4 facing;
in vec4 toEye;
in vec4 shadow;
out vec4 result;

void main() {
    vec4 decal = texture(decals, vec2(toEye.w, shadow.w));
    vec3 color = surface.rgb * (1.0 - decal.a) + decal.rgb;
    vec3 normal = normalize(facing.xyz);

    vec2 fromMiddle = abs(shadow.xy - 0.5);
    float open = max(texture(shadowMap, shadow.xyz), step(0.5, max(fromMiddle.x, fromMiddle.y)));
    float sun = clamp(dot(normal, toSun) * 1.15 + 0.28, 0.0, 1.0) * (0.25 + 0.75 * open);
    color *= mix(ShadeColor + normal.y * 0.12, SunColor, max(sun, facing.w));

    // Surfaces darken as they turn away, which draws the ink line of the flat art round every shape.
    float turned = 1.0 - clamp(dot(normal, toEye.xyz), 0.0, 1.0);
    color *= 1.0 - turned * turned * (1.0 - max(normal.y, 0.0) * 0.85) * vec3(0.62, 0.64, 0.46);

    float highlight = clamp(dot(normal, normalize(toSun + toEye.xyz)) * 14.0 - 13.0, 0.0, 1.0);
    result = vec4(mix(color, vec3(1.0), highlight * highlight * surface.a * open), 1.0);
}
