#include "decal.glsl"

layout(location = 0) in vec4 centreAndSize;
layout(location = 1) in vec4 streakAndAngle;
layout(location = 2) in vec4 particleColor;
layout(location = 3) in vec2 decalAndGlow;

uniform mat4 viewProjection;
uniform mat4 eyeAxes;
uniform vec3 eye;

out vec4 color;
out vec2 decalPoint;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    float size = centreAndSize.w;

    vec2 streak = (streakAndAngle.xyz * mat3(eyeAxes)).xy;
    float drawnOut = length(streak);
    vec2 along = drawnOut > 0.001 ? streak / drawnOut : vec2(cos(streakAndAngle.w), sin(streakAndAngle.w));
    vec2 offset = along * (corner.x - 0.5) * (size + drawnOut) + vec2(along.y, -along.x) * (corner.y - 0.5) * size;
    vec3 world = centreAndSize.xyz + mat3(eyeAxes) * vec3(offset, 0.0);

    // Sliding it towards the eye changes nothing on screen, but keeps what it stands on from cutting it.
    world = mix(world, eye, min(size * 0.7 / distance(eye, centreAndSize.xyz), 0.5));

    color = vec4(particleColor.rgb, 1.0 - decalAndGlow.y) * particleColor.a;
    decalPoint = OnSheet(decalAndGlow.x, corner);
    gl_Position = viewProjection * vec4(world, 1.0);
}
