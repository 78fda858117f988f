#include "instance.glsl"
#include "light.glsl"

uniform mat4 viewProjection;

out vec3 color;

void main() {
    vec4 world = WorldPosition();
    float sun = max(dot(WorldNormal(), toSun) * 0.6 + 0.45, stretchAndGlow.w);
    color = vertexColor.rgb * colorAndGloss.rgb * mix(ShadeColor, SunColor, sun);
    // What glows shines through the haze.
    color = mix(color, haze, Haze(world.z) * step(stretchAndGlow.w, 0.0)) * tint;
    gl_Position = viewProjection * world;
}
