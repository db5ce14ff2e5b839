// The photograph of a nebula, laid into the plane of x and z. Its points run from -1 to 1.
uniform sampler2D uPicture;
uniform vec3 uSize;

// Slow waves lift and sink the cloud as a whole.
float Relief(vec2 p) {
    return 0.16 * uSize.y * sin(3.1 * p.x + 2.0 * sin(2.3 * p.y)) * cos(2.7 * p.y + 0.6);
}

// Nearly the light whose roll-off is the photograph, up to its highlights: those are held back, since the puffs add
// to the sheet, and a core that a photograph shows white would otherwise spread into a burnt-out blot. Where the
// photograph itself burnt out, its light seen blurred still rises towards the heart, and that rise is drawn in place of
// the flat white, with `weave` (about -0.5 to 0.5) for the clouds that the photograph lost there. The sky's own glow is
// taken off.
vec3 PictureLight(vec2 p, float blur, float weave) {
    const vec3 Luma = vec3(0.3, 0.45, 0.25);
    vec2 uv = 0.5 + p * vec2(0.5, -0.5);
    vec3 photograph = max(textureLod(uPicture, uv, blur).rgb - 0.03, 0.0);
    float burnt = smoothstep(0.6, 0.8, dot(photograph, Luma)), heart = 0.0, clouds = 1.0;
    if (burnt > 0.0) {
        float dome = dot(textureLod(uPicture, uv, blur + 4.0).rgb, Luma);
        float rise = clamp((dome - 0.62) / 0.27, 0.0, 1.0);
        // What little the burnt part still shows of its own is drawn stronger.
        float grain = dot(photograph - textureLod(uPicture, uv, blur + 2.0).rgb, Luma) * 3.0;
        photograph *= mix(1.0, 0.85 + 0.3 * rise + grain, burnt);
        // The thinner stretches among the heart's clouds take the colour of the nebula about it.
        vec3 about = textureLod(uPicture, uv, blur + 6.0).rgb;
        photograph = mix(photograph, about * (dot(photograph, Luma) / max(dot(about, Luma), 0.05)),
                         burnt * rise * clamp(-weave * 1.5, 0.0, 0.6));
        heart = burnt * rise * rise * rise * 1.1;
        clouds = 1.0 + burnt * rise * weave;
    }
    // Towards its edges the faint light goes first, so that the cloud ends where its own light thins out, and what is
    // left fades out round, well inside the edges, whatever the picture holds there.
    float away = length(p), frame = smoothstep(0.97, 0.35, away), veil = 0.14 * smoothstep(0.3, 0.95, away);
    photograph = max(photograph - veil, 0.0) / (1.0 - veil);
    vec3 p4 = photograph * photograph * photograph * photograph;
    return (photograph * (1.0 + 1.8 * photograph * photograph) / (1.0 + 1.2 * p4) + heart * photograph) * clouds * frame;
}
