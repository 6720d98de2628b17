name = Quill/FX/Distortion_ShockWave
// A bright ring that runs out from (_Value, _Value2) and bends the picture behind it; _Value3 is its speed and
// _Value4 its width.
blend = opaque
depth = off

[fragment]
uniform float _TimeX;
uniform float _Value;
uniform float _Value2;
uniform float _Value3;
uniform float _Value4;
uniform vec4 _ScreenResolution;
void main() {
    vec2 aspect = vec2(_ScreenResolution.x / max(_ScreenResolution.y, 1.0), 1.0);
    vec2 away = (v_Uv - vec2(_Value, _Value2)) * aspect;
    float radius = (_TimeX - 1.0) * _Value3 + 0.05;
    float edge = (length(away) - radius) / (0.08 * _Value4);
    float ring = exp(-edge * edge);
    vec2 bent = v_Uv - normalize(away + vec2(1e-5)) / aspect * ring * 0.03;
    vec4 color = texture(u_Texture, bent);
    o_Color = vec4(color.rgb + vec3(ring * 0.6), 1.0);
}
