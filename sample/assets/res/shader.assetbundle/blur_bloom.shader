name = Sample/BlurBloom
// The chain of the window backgrounds' blur. Passes 0 and 1 copy; pass 2 halves the picture with four taps half a
// target texel from the centre; pass 3 doubles it again with a tent of eight taps, _BloomParams apart (x and y
// across, z and w up; across is scaled by the picture's height over its width, so the blur is round).
passes = 4
blend = opaque
depth = off

[fragment]
uniform vec4 _HalfTargetTexelSize;
uniform vec4 _BloomParams;
void main() {
#if PASS < 2
    o_Color = texture(u_Texture, v_Uv);
#elif PASS == 2
    vec2 d = _HalfTargetTexelSize.xy;
    o_Color = (texture(u_Texture, v_Uv + vec2(-d.x, -d.y)) + texture(u_Texture, v_Uv + vec2(d.x, -d.y)) +
               texture(u_Texture, v_Uv + vec2(-d.x, d.y)) + texture(u_Texture, v_Uv + vec2(d.x, d.y))) * 0.25;
#else
    vec2 far = _BloomParams.yw;
    vec2 near = _BloomParams.xz;
    vec4 sides = texture(u_Texture, v_Uv + vec2(-far.x, 0.0)) + texture(u_Texture, v_Uv + vec2(far.x, 0.0)) +
                 texture(u_Texture, v_Uv + vec2(0.0, -far.y)) + texture(u_Texture, v_Uv + vec2(0.0, far.y));
    vec4 corners = texture(u_Texture, v_Uv + vec2(-near.x, -near.y)) + texture(u_Texture, v_Uv + vec2(near.x, -near.y)) +
                   texture(u_Texture, v_Uv + vec2(-near.x, near.y)) + texture(u_Texture, v_Uv + vec2(near.x, near.y));
    o_Color = (sides + corners * 2.0) / 12.0;
#endif
}
