#include "light.glsl"

uniform sampler2D sky;
uniform mat4 eyeAxes;
uniform vec2 halfView;
uniform vec2 skySize;

in vec2 screenUv;
out vec4 result;

void main() {
    vec3 ray = mat3(eyeAxes) * vec3((screenUv * 2.0 - 1.0) * halfView, 1.0);
    vec2 point = ray.xy / (max(ray.z, 0.01) * skySize);
    vec4 art = texture(sky, vec2(fract(point.x + 0.5), 1.0 - point.y));
    result = vec4((haze * (1.0 - art.a) + art.rgb) * tint, 1.0);
}
