#include "instance.glsl"

uniform mat4 toShadow;

void main() {
    gl_Position = vec4((toShadow * WorldPosition()).xyz * 2.0 - 1.0, 1.0);
}
