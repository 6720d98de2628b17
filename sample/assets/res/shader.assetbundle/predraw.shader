name = Sample/PreDraw
// Fills the screen rectangles of large windows before the world, so that what they hide is never shaded: the depth it
// writes just beyond the near plane turns the world's pixels there away.
queue = 1000
blend = opaque
depth = write

[fragment]
void main() {
    o_Color = u_Color;
}
