name = Sample/Grey
// Draws what it is given in grey, by the share u_Amount: for things that cannot be used yet.

[fragment]
uniform float u_Amount;
void main() {
    vec4 color = texture(u_Texture, v_Uv) * v_Color;
    o_Color = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.6, 0.1))), u_Amount), color.a);
}
