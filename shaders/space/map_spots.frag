// r: star spots, a dark umbra (1) inside a half dark penumbra (about 0.45), each with a clear edge. g: the bright faculae
// about them. Spots come in groups, each a leading and a following spot with small ones strung between, in two belts of
// latitude either side of the equator, as on the Sun.
// uShape: how many groups, the belts' reach from the equator and from it (degrees), the largest penumbra's radius
// (degrees).
#include "space/map.glsl"

const float Degree = 0.01745329;
const int MostMembers = 7;
// In sizes of its group: how far its leading and following spots lie from its middle; in radii of a spot: how far its
// faculae reach.
const float Span = 3.2, FaculaeReach = 2.6;

struct Spot {
    float darkness, faculae;
};

// One spot of a group, `q` degrees east and north of the group's middle.
Spot SpotAt(vec2 q, vec2 at, float radius, vec4 dice) {
    vec2 off = q - at;
    float away = length(off), angle = atan(off.y, off.x);
    // A penumbra's outline wanders a little; small spots are pores, an umbra without a penumbra.
    float edge = radius * (1.0 + 0.07 * sin(angle * 2.0 + dice.x * 6.3) + 0.04 * sin(angle * 5.0 + dice.y * 6.3));
    float pore = smoothstep(0.7, 0.35, radius);
    float penumbra = 1.0 - smoothstep(edge * 0.93, edge, away);
    float umbra = 1.0 - smoothstep(edge * mix(0.4, 0.93, pore), edge * mix(0.47, 1.0, pore), away);
    // Its filaments run out from the umbra.
    float filaments = 0.5 + 0.5 * sin(angle * 34.0 + dice.z * 40.0 + sin(angle * 9.0) * 2.0);
    return Spot(max(penumbra * (0.38 + 0.14 * filaments), umbra),
                (1.0 - smoothstep(edge, edge * FaculaeReach, away)) * (1.0 - penumbra));
}

void main() {
    vec3 n = Direction();
    // Degrees of longitude and latitude here, to pass over the groups far away at little cost.
    vec2 here = (vMapPoint - 0.5) * vec2(360.0, -180.0);
    float darkness = 0.0, faculae = 0.0, reachOfAny = uShape.w * (Span + FaculaeReach);
    // Towards the poles, beyond every group's reach, there is nothing to paint.
    if (abs(here.y) > uShape.z + reachOfAny) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    // Each group lies in a slot of longitude of its own; only those within a group's reach of here are looked at.
    int groups = int(uShape.x);
    float slot = 360.0 / uShape.x;
    float farthest = reachOfAny * 1.5 / cos(uShape.z * Degree);
    int around = int(ceil(farthest / slot)), first = int(mod(here.x, 360.0) / slot);
    for (int i = 0; i < min(2 * around + 1, groups); ++i) {
        int group = (first - around + i + 4 * groups) % groups;
        vec4 dice = Hash4(CellKey(vec3(float(group), uSeed.xy)) + uvec4(11u, 12u, 13u, 14u));
        float size = uShape.w * mix(0.35, 1.0, dice.w), span = size * Span, reach = size * (Span + FaculaeReach);
        float latitude = mix(uShape.y, uShape.z, dice.x * dice.x) * (dice.y < 0.5 ? -1.0 : 1.0);
        if (abs(here.y - latitude) > reach) continue;
        // Spread round the star, so that every side of it shows some.
        float longitude = (float(group) + 0.8 * dice.z) * slot;
        if (abs(mod(here.x - longitude + 540.0, 360.0) - 180.0) * cos(latitude * Degree) > reach * 1.5) continue;
        latitude *= Degree;
        longitude *= Degree;
        vec3 middle = vec3(cos(longitude) * cos(latitude), sin(latitude), sin(longitude) * cos(latitude));
        vec3 east = normalize(vec3(-sin(longitude), 0.0, cos(longitude))), north = cross(east, middle);
        vec2 q = vec2(dot(n, east), dot(n, north)) / Degree;
        // The leading spot lies nearer the equator than the following one.
        float tilt = 0.3 * sign(latitude);
        int members = 2 + int(dice.w * float(MostMembers - 1));
        for (int member = 0; member < members; ++member) {
            vec4 own = Hash4(CellKey(vec3(float(group), float(member), uSeed.z)) + uvec4(21u, 22u, 23u, 24u));
            float along = member == 0 ? 1.0 : member == 1 ? -1.0 : mix(-0.8, 0.7, own.x);
            float radius = size * (member == 0   ? mix(0.75, 1.0, own.y)
                                   : member == 1 ? mix(0.3, 0.75, own.y)
                                                 : mix(0.12, 0.3, own.y));
            vec2 at = vec2(along, (own.z - 0.5) * 0.5 - tilt * along) * span;
            Spot spot = SpotAt(q, at, radius, own);
            darkness = max(darkness, spot.darkness);
            faculae = max(faculae, spot.faculae);
        }
    }
    fragColor = vec4(darkness, faculae * (1.0 - darkness) * 0.7, 0.0, 1.0);
}
