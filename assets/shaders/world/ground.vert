#include "instance.glsl"

uniform mat4 viewProjection;
uniform mat4 toShadow;

out vec4 surface; // colour, and the strength of the mown pattern
out vec4 place;   // on the ground, and in the map of shadows

void main() {
    vec4 world = WorldPosition();
    surface = vertexColor * vec4(colorAndGloss.rgb, 1.0);
    place = vec4(world.xz, (toShadow * world).xy);
    gl_Position = viewProjection * world;
}
