#version 120
// Speed blur: streaks toward the middle of the image. The alpha is how much of
// the streaked image covers the sharp one: none at standstill, most at the
// edges at top speed.
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect decal;
uniform vec2 TexSize;  // size of the source in texels
uniform float Speed;   // 0..1

const int k_Samples = 8;
const float k_Reach = 0.12;  // part of the way to the centre at full speed

void main() {
  vec2 here = gl_TexCoord[0].st;
  vec2 centre = TexSize * 0.5;
  float speed = clamp(Speed, 0.0, 1.0);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < k_Samples; ++i) {
    float along = speed * k_Reach * float(i) / float(k_Samples - 1);
    sum += texture2DRect(decal, mix(here, centre, along));
  }
  vec2 offset = (here - centre) / max(centre, vec2(1.0));
  float edge = smoothstep(0.1, 0.9, length(offset));
  gl_FragColor = vec4(sum.rgb / float(k_Samples), speed * 0.8 * edge);
}
