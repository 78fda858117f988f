#include "instance.glsl"
#include "decal.glsl"

uniform mat4 viewProjection;
uniform mat4 toShadow;
uniform vec3 eye;

out vec4 surface; // colour and gloss
out vec4 facing;  // normal and glow
out vec3 toEye;
out vec3 shadowPoint;
out vec2 decalPoint;

void main() {
    vec4 world = WorldPosition();
    facing = vec4(WorldNormal(), stretchAndGlow.w);
    // Lighter towards the top, as in the flat art, so that no face is one even colour.
    float rise = clamp(dot(row1.xyz, position), -0.5, 0.5);
    surface = vec4(vertexColor.rgb * (1.02 + rise * 0.17), 1.0) * colorAndGloss;
    toEye = normalize(eye - world.xyz);
    shadowPoint = (toShadow * (world + vec4(facing.xyz * 0.07, 0.0))).xyz;
    decalPoint = OnSheet(decal, uv);
    gl_Position = viewProjection * world;
}
