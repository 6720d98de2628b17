name = Unlit/Quill Transparent Colored And Cut
// The UI's images cut to the shape of a mask, such as a disc for round icons: the mask's alpha is kept of the image.
// Behind its panel (a negative z) the image is grey.

[vertex]
out float v_Grey;
void main() {
    gl_Position = u_Transform * vec4(a_Position, 1.0);
    v_Uv = a_Uv;
    v_Color = Premultiply(a_Color * u_Color);
    v_Grey = a_Position.z < 0.0 ? 1.0 : 0.0;
}

[fragment]
in float v_Grey;
uniform sampler2D _CutTex;
void main() {
    vec4 color = texture(u_Texture, v_Uv, -0.5) * v_Color * texture(_CutTex, v_Uv).a;
    o_Color = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.6, 0.1))), v_Grey), color.a) * ClipFade();
}
