// Blends a pixel with the neighbours that lie along its edge, and never with those across it. Unfiltered
// reads keep this affordable in software, where a filtered one costs four.
uniform sampler2D picture;
uniform vec2 size;

out vec4 result;

vec3 At(int x, int y) {
    return texelFetch(picture, ivec2(clamp(gl_FragCoord.xy + vec2(x, y), vec2(0.5), size - 0.5)), 0).rgb;
}

void main() {
    const vec3 Brightness = vec3(0.4, 0.45, 0.15);
    vec3 middle = At(0, 0), left = At(-1, 0), right = At(1, 0), below = At(0, -1), above = At(0, 1);

    float upright = dot(abs(left - middle) + abs(right - middle), Brightness);
    float level = dot(abs(below - middle) + abs(above - middle), Brightness);

    // Only a step of a slanting edge differs both ways, so straight edges and plain faces stay sharp.
    float stair = min(min(upright, level) * 12.0, 1.0);
    vec3 along = mix(below + above, left + right, level / (upright + level + 0.001)) * 0.5;
    result = vec4(mix(middle, along, stair * 0.6), 1.0);
}
