// A mesh's vertex, and the instance that places it.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 colorAndGloss;
layout(location = 8) in vec4 stretchAndGlow;
layout(location = 9) in float decal;

vec3 Placed(vec4 v) {
    return vec3(dot(row0, v), dot(row1, v), dot(row2, v));
}

vec4 WorldPosition() {
    return vec4(Placed(vec4(position + sign(position) * stretchAndGlow.xyz * 0.5, 1.0)), 1.0);
}

vec3 WorldNormal() {
    return normalize(Placed(vec4(normal, 0.0)));
}
