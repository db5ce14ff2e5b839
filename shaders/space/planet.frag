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
uniform float uPaintedSeas; // 1: the colour map shows its own seas.
uniform float uIceCaps;
uniform float uFissures;

// How white a colour of a map is: bright, and as grey as snow, which no desert is.
float Whiteness(vec3 c) {
    float least = min(min(c.r, c.g), c.b), most = max(max(c.r, c.g), c.b);
    return smoothstep(0.45, 0.75, least) * smoothstep(0.72, 0.9, least / max(most, 1e-3));
}

// Where a map paints its own ice: its colour there, blurred, and how white it is, with a ragged soft edge in place of
// the hard one that such maps draw along a parallel.
vec4 PaintedIce(vec3 n, vec2 uv, vec3 here) {
    const vec2 Far = vec2(0.0, 0.03);
    vec3 north = textureLod(uAlbedo, uv - Far, 0.0).rgb, south = textureLod(uAlbedo, uv + Far, 0.0).rgb;
    // Most of a planet is nowhere near its ice.
    if (max(Whiteness(here), max(Whiteness(north), Whiteness(south))) < 0.02) return vec4(here, 0.0);
    vec3 around = here + north + south;
    const float Across[6] = float[6](-0.4, 0.4, -1.0, -0.4, 0.4, 1.0);
    for (int i = 0; i < 6; ++i) {
        around += textureLod(uAlbedo, uv + (i < 2 ? Far : Far.yx) * Across[i], 0.0).rgb;
    }
    around /= 9.0;
    float ragged = NoiseOn(n, uv, vec2(9.0, 5.0)).a - 0.5;
    return vec4(around, smoothstep(0.2, 0.8, Whiteness(around) + ragged * 0.35));
}

float Highlight(vec3 normal, vec3 ray, float smoothness) {
    float facing = max(dot(normal, normalize(uLight - ray)), 0.0);
    return exp((facing - 1.0) * (14.0 + 260.0 * smoothness));
}

void main() {
    Sight s = Look();
    vec3 n = Hit(s, 1.0);
    vec2 uv = MapPoint(n);
    vec3 albedo = MapAt(uAlbedo, n, uv).rgb * uExposure;
    // Detail finer than a pixel would only flicker, and streak where the columns meet.
    vec3 detail = (textureLod(uDetail, uv, 0.0).rgb - 0.5) * Saturate(2.0 - ColumnsPerPixel(uDetail, n) * 0.25);
    float height = textureLod(uHeight, uv, 0.0).r + detail.r * uRelief.y * 0.04;
    vec2 slope = (textureLod(uBump, uv, 0.0).gb - 0.5) * uRelief.x + detail.gb * uRelief.y;

    float depth = uWater.x - height;
    float painted = smoothstep(0.02, 0.1, albedo.b - max(albedo.r, albedo.g * 0.9));
    if (uPaintedSeas > 0.0) {
        // Painted ice is land: it takes the light as the ground does, and is no brighter than snow under that light.
        // Its edge is blurred, and its inside keeps the map's own detail with a little grain of drifts.
        vec4 ice = PaintedIce(n, uv, albedo / uExposure);
        // Beyond the blurred edge of a polar cap, a speck whiter than what lies about it is a block of the map's pixels:
        // it takes the colour about it, and so sea where the sea is. Snow on the mountains of lower latitudes stays.
        float speck = Saturate((Whiteness(albedo / uExposure) - Whiteness(ice.rgb)) * 3.0) * (1.0 - ice.a) *
                      smoothstep(0.75, 0.85, abs(n.y));
        albedo = mix(albedo, ice.rgb * uExposure, speck);
        painted = max(painted, speck * smoothstep(0.0, 0.06, albedo.b - max(albedo.r, albedo.g * 0.9)));
        float drifts = NoiseOn(n, uv, vec2(23.0, 11.0)).g - 0.5;
        vec3 snow = mix(albedo, ice.rgb * uExposure, 4.0 * ice.a * (1.0 - ice.a)) * (0.76 + 0.3 * drifts);
        painted *= 1.0 - ice.a;
        albedo = mix(albedo, snow, ice.a);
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
