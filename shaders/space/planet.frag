#include "space/body.glsl"
#include "space/ring_shadow.glsl"

uniform sampler2D uAlbedo;
uniform sampler2D uBump;    // Relief maps hold the height in r and the slopes east and south in g and b.
uniform sampler2D uHeight;
uniform sampler2D uDetail;
uniform vec3 uRelief;       // Scale of the bumps, of the detail, displacement.
uniform vec3 uFinish;       // Gloss, smoothness, metallic.
uniform vec4 uWater;        // Height of the sea, smoothness, emission, width of the shore.
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform float uExposure;
uniform float uWaves;
uniform float uPaintedSeas; // 1: the colour map shows its own seas and ice, and holds in alpha the share of ice about.
uniform float uIceCaps;
uniform float uFissures;

// How white a colour of a map is: bright, and as grey as snow, which no desert is.
float Whiteness(vec3 c) {
    float least = min(min(c.r, c.g), c.b), most = max(max(c.r, c.g), c.b);
    return smoothstep(0.45, 0.75, least) * smoothstep(0.72, 0.9, least / max(most, 1e-3));
}

// How much a colour of a map shows the sea.
float PaintedSea(vec3 c) {
    return smoothstep(0.02, 0.1, c.b - max(c.r, c.g * 0.9));
}

float Highlight(vec3 normal, vec3 ray, float smoothness) {
    float facing = max(dot(normal, normalize(uLight - ray)), 0.0);
    return exp((facing - 1.0) * (14.0 + 260.0 * smoothness));
}

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    vec2 uv = MapPoint(n);
    vec4 ground = MapAt(uAlbedo, n, uv);
    vec3 albedo = ground.rgb * uExposure;
    // Detail finer than a pixel would only flicker, and streak where the columns meet.
    vec3 detail = (textureLod(uDetail, uv, 0.0).rgb - 0.5) * Saturate(2.0 - ColumnsPerPixel(uDetail, n) * 0.25);
    float height = textureLod(uHeight, uv, 0.0).r + detail.r * uRelief.y * 0.04;
    vec2 slope = (textureLod(uBump, uv, 0.0).gb - 0.5) * uRelief.x + detail.gb * uRelief.y;

    float depth = uWater.x - height;
    float painted = PaintedSea(albedo);
    // Most of a planet is nowhere near its ice.
    if (uPaintedSeas > 0.0 && ground.a > 0.0) {
        // Painted ice is land: it takes the light as the ground does, and is no brighter than snow under that light.
        // It is a sheet where about half the ground about is ice, so that its edge is soft and follows neither the
        // map's pixels nor the parallel along which such maps cut their sea ice; noise that wraps the poles frays it.
        float ragged = NoiseOn(n, uv, vec2(9.0, 5.0)).a - 0.5;
        float cover = smoothstep(0.35, 0.65, ground.a + ragged * 0.35);
        // Well within the sheet, where the map keeps its own ice, its whites show its drifts, and a grain of noise
        // those finer than the map.
        float inner = smoothstep(0.85, 1.0, ground.a);
        float drifts = NoiseOn(n, uv, vec2(23.0, 11.0)).g - 0.5;
        vec3 snow = mix(vec3(0.88, 0.91, 0.95), ground.rgb, 0.5 * Whiteness(ground.rgb) * inner);
        snow *= uExposure * (0.8 + 0.25 * drifts);
        painted *= 1.0 - cover;
        albedo = mix(albedo, snow, cover);
    }
    float wet = mix(smoothstep(0.0, uWater.w, depth), painted, uPaintedSeas);
    vec3 water = mix(uShallow, uDeep, sqrt(Saturate(depth * 9.0)));
    float molten = Saturate(uWater.z * 10.0);
    // Whatever its own colour, deep water swallows green before blue, and mirrors the sky.
    vec3 ocean = water * mix(vec3(0.8), vec3(0.45, 0.4, 0.52), Saturate(depth * 9.0)) + vec3(0.02, 0.03, 0.1);
    vec3 sea = mix(mix(ocean, water * 0.15, molten),
                   albedo * 0.5 + vec3(0.03, 0.13, 0.22), uPaintedSeas);
    float ice = uIceCaps * smoothstep(0.79, 0.85, abs(n.y) + (height - 0.5) * 0.45);
    albedo = mix(mix(albedo, sea, wet), vec3(0.9, 0.94, 0.98), ice);
    wet *= 1.0 - ice;

    vec3 east = normalize(vec3(-n.z, 0.0, n.x) + 1e-5), south = cross(n, east);
    slope = mix(slope, detail.gb * uWaves, wet);
    vec3 normal = normalize(n - east * slope.x - south * slope.y);
    float sun = dot(n, uLight), shade = smoothstep(-0.12, 0.08, sun) * PastRing(n);
    vec3 color = albedo * (Daylight(dot(normal, uLight)) * shade * uLightColor * (1.0 - 0.25 * uFinish.z) + 0.03);
    float gloss = mix(uFinish.x + uFinish.z * 0.4, 0.3 + uWater.y * 0.5, wet * (1.0 - molten));
    vec3 sheen = mix(vec3(1.0, 0.96, 0.88), albedo * 1.5, uFinish.z * (1.0 - wet));
    color += sheen * uLightColor * gloss * shade * 0.6 * Highlight(normal, s.ray, mix(uFinish.y, uWater.y, wet));

    // Fissures follow two contours of the land, and the melt is hottest where its skin has torn.
    float crack = min(abs(height - 0.5), abs(height - 0.62) * 1.6 + 0.002);
    float vein = (exp(-crack * 170.0) + 0.2 * exp(-crack * 30.0)) * smoothstep(-0.2, 0.15, detail.r);
    float torn = exp(-abs(detail.r) * 16.0);
    vec3 melt = mix(uDeep, uShallow, 0.25 + 0.6 * torn);
    vec3 glow = melt * melt * wet * molten * (0.7 + uWater.z * 1.4) * (1.2 + 2.2 * torn);
    glow += uShallow * uShallow * wet * molten * torn * torn * uWater.z * vec3(0.0, 12.0, 0.0) * (1.0 - uShallow.g);
    melt = mix(uDeep, uShallow, Saturate(vein * 0.9));
    glow += melt * melt * vein * uFissures * (1.0 - wet) * 2.6;
    color = 1.0 - (1.0 - min(color, 1.0)) * exp(-max(glow, 0.0));

    fragColor = vec4(color, 1.0) * Coverage(s, 1.0 + uRelief.z * (max(height, uWater.x * (1.0 - uPaintedSeas)) - 0.5));
}
