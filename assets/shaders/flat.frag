uniform sampler2D sheet;

in vec2 uv;
in vec4 color;      // premultiplied, as the sheet is
flat in vec3 style; // the edge and sharpness of a distance field; greyness

out vec4 result;

void main() {
#ifdef PLAIN
    result = color;
#else
    vec4 texel = texture(sheet, uv);
    float coverage = clamp((texel.a - style.x) * style.y + 0.5, 0.0, 1.0);
    result = color * (style.y > 0.0 ? vec4(coverage) : texel);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), style.z);
#endif
}
