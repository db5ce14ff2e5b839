// How far a belt's rocks show as lit pebbles; a belt of rocks too small or too far to show is a ring of faint points
// instead. The belt gives the pixels across a middling rock at a depth of 1, over which sizes and below which depths
// (shares of its outer radius) they come into view.
uniform float uMiddlingRock;
uniform vec2 uRockPixels;
uniform vec2 uRockDepths;

// They are drawn far larger than they are, which only the ones close by can carry: farther off, as in the sky of a
// planet, real ones would be far too faint to see, and the faint points take over.
float RocksShow(float depth) {
    return smoothstep(uRockPixels.x, uRockPixels.y, uMiddlingRock / max(depth, 1e-6)) *
           (1.0 - smoothstep(uRockDepths.x, uRockDepths.y, depth));
}
