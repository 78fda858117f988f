uniform sampler2D picture;

in vec2 screenUv;
out vec4 result;

void main() {
    result = vec4(texture(picture, screenUv).rgb, 1.0);
}
