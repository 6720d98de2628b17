name = Quill/CameraFilter/WaterWaveFilter
// Ripples in a band of _waveWidth around the distance _curWaveDis from the centre.
blend = opaque
depth = off

[fragment]
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
void main() {
    vec2 away = v_Uv - vec2(0.5);
    float distance = length(away);
    float inBand = step(abs(distance - _curWaveDis), _waveWidth);
    float wave = sin(distance * _distanceFactor + _curWaveDis * _timeFactor) * _totalFactor * 0.01 * inBand;
    vec4 color = texture(u_Texture, v_Uv + normalize(away + vec2(1e-5)) * wave);
    o_Color = vec4(color.rgb, 1.0);
}
