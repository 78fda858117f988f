uniform sampler2D decals;

in vec4 color;
in vec2 decalPoint;
out vec4 result;

void main() {
    result = texture(decals, decalPoint) * color;
}
