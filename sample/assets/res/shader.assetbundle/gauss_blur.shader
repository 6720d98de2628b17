name = Quill/FX/GaussBlur
// Nine taps across and nine down, _BlurRadius texels of a _TextureSize-wide picture apart.
blend = opaque
depth = off

[fragment]
uniform float _BlurRadius;
uniform float _TextureSize;
const float WEIGHTS[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
void main() {
    float step = _BlurRadius / max(_TextureSize, 1.0);
    vec4 sum = texture(u_Texture, v_Uv) * WEIGHTS[0] * WEIGHTS[0];
    for (int x = -4; x <= 4; ++x) {
        for (int y = -4; y <= 4; ++y) {
            if (x == 0 && y == 0)
                continue;
            float weight = WEIGHTS[abs(x)] * WEIGHTS[abs(y)];
            sum += texture(u_Texture, v_Uv + vec2(float(x), float(y)) * step) * weight;
        }
    }
    o_Color = vec4(sum.rgb, 1.0);
}
