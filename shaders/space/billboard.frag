uniform sampler2D uPicture;

in vec3 vTexture;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 picture = texture(uPicture, vTexture.xy);
    float core = picture.a * picture.a;
    vec3 tint = mix(vColor.rgb, vec3(1.0), core * core * vTexture.z);
    fragColor = vec4(picture.rgb * tint, picture.a) * vColor.a;
}
