#include "instance.glsl"
#include "decal.glsl"

uniform mat4 viewProjection;
uniform mat4 toShadow;
uniform vec3 eye;
uniform float shadowOffset;

// Packed into four, as a software rasteriser pays for every output of every triangle.
out vec4 surface; // colour and gloss
out vec4 facing;  // normal and glow
out vec4 toEye;   // and the decal's x
out vec4 shadow;  // the point in the map of shadows, and the decal's y

void main() {
    vec4 world = WorldPosition();
    facing = vec4(WorldNormal(), stretchAndGlow.w);
    // Lighter towards the top, as in the flat art, so that no face is one even colour.
    float rise = clamp(dot(row1.xyz, position), -0.5, 0.5);
    surface = vec4(vertexColor.rgb * (1.02 + rise * 0.17), 1.0) * colorAndGloss;
    vec2 decalPoint = OnSheet(decal, uv);
    toEye = vec4(normalize(eye - world.xyz), decalPoint.x);
    shadow = vec4((toShadow * (world + vec4(facing.xyz * shadowOffset, 0.0))).xyz, decalPoint.y);
    gl_Position = viewProjection * world;
}
