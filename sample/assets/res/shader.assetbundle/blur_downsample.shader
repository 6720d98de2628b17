name = Sample/BlurDownsample
// Shrinks a picture for the window backgrounds' blur: four bilinear taps half a target texel from the centre average
// sixteen source texels, and what lies below the engine-wide _Threshold is left out.
blend = opaque
depth = off

[fragment]
uniform vec4 _HalfTargetTexelSize;
uniform vec4 _Threshold;
void main() {
    vec2 d = _HalfTargetTexelSize.xy;
    vec4 sum = texture(u_Texture, v_Uv + vec2(-d.x, -d.y)) + texture(u_Texture, v_Uv + vec2(d.x, -d.y)) +
               texture(u_Texture, v_Uv + vec2(-d.x, d.y)) + texture(u_Texture, v_Uv + vec2(d.x, d.y));
    o_Color = max(sum * 0.25 - _Threshold, vec4(0.0));
}
