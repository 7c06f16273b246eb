#version 120
// Full-screen quad of the post passes: texel coordinates pass through.

void main() {
  gl_Position = ftransform();
  gl_TexCoord[0] = gl_MultiTexCoord0;
}
