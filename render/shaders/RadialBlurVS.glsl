// Full-screen quad of the post passes: texel coordinates pass through.
#version 120

void main() {
  gl_Position = ftransform();
  gl_TexCoord[0] = gl_MultiTexCoord0;
}
