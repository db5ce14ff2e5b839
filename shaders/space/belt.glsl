// How far a belt's rocks show as lit pebbles, by the pixels across a middling rock; a belt of smaller ones shows as
// a ring of faint points instead.
float RocksShow(float rockPixels) {
    return smoothstep(1.5, 3.5, rockPixels);
}

// A middling rock, of those between the smallest and the largest.
float MiddlingRock(vec2 sizes) {
    return mix(sizes.x, sizes.y, 0.3);
}

// How far rocks at this depth show. They are drawn far larger than they are, which only the ones close by can carry:
// farther off, as in the sky of a planet, real ones would be far too faint to see, and the faint points take over.
float NearEnough(float depth) {
    return 1.0 - smoothstep(0.2, 0.45, depth);
}
