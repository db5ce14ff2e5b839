// How far a belt's rocks show as lit pebbles, by the pixels across a middling rock; a belt of smaller ones shows as
// a ring of faint points instead.
float RocksShow(float rockPixels) {
    return smoothstep(1.5, 3.5, rockPixels);
}

// A middling rock, of those between the smallest and the largest.
float MiddlingRock(vec2 sizes) {
    return mix(sizes.x, sizes.y, 0.3);
}
