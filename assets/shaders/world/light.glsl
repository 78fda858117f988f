// Warm sunlight and a cool, bright shade, as multipliers of a surface's colour.
const vec3 SunColor = vec3(1.08, 1.05, 0.98);
const vec3 ShadeColor = vec3(0.62, 0.63, 0.80);

uniform vec3 toSun;
uniform vec3 eye;
uniform vec3 haze;
uniform vec3 tint;

// Haze starts just behind the origin, wherever the camera is, so that the toys there stand out from the land.
float Haze(float z) {
    float beyond = max(z - 6.0, 0.0);
    return beyond / (beyond + 30.0) * 0.3 + beyond / (beyond + 350.0) * 0.7;
}
