// The place of a point of one decal on the sheet of 4 x 4.
vec2 OnSheet(float cell, vec2 point) {
    float row = floor(cell / 4.0 + 0.01);
    return (vec2(cell - row * 4.0, row) + 0.03125 + point * 0.9375) / 4.0;
}
