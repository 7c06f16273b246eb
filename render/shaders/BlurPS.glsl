#version 120
// One direction of a separable Gaussian blur; two passes at right angles
// make the round glow.
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect decal;
uniform vec2 texOffset;  // one step, in texels
uniform float intensity;

const int k_Taps = 4;

void main() {
  // Weights of a Gaussian with a sigma of about two texels; they sum to 1.
  float weights[5];
  weights[0] = 0.2270270270;
  weights[1] = 0.1945945946;
  weights[2] = 0.1216216216;
  weights[3] = 0.0540540541;
  weights[4] = 0.0162162162;
  vec2 centre = gl_TexCoord[0].st;
  vec4 sum = texture2DRect(decal, centre) * weights[0];
  for (int i = 1; i <= k_Taps; ++i) {
    vec2 step = texOffset * float(i);
    sum += (texture2DRect(decal, centre + step) + texture2DRect(decal, centre - step)) * weights[i];
  }
  gl_FragColor = sum * intensity;
}
