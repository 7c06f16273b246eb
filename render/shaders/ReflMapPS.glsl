#version 120
// A reflection needs no shadows or highlights: the texture, sunlit or at a
// constant brightness.

uniform float LightNow;  // 1 lit by the sun, 0 constant
uniform sampler2D decal;

varying vec3 objectNormal;
varying vec3 toLight;

const float k_Constant = 0.85;

#pragma include "SurfaceNormal.glsl"

void main() {
  vec4 texel = texture2D(decal, gl_TexCoord[0].st);
  vec3 n = SafeNormalize(objectNormal, vec3(0.0, 1.0, 0.0));
  vec3 l = normalize(toLight + vec3(0.0, 1e-6, 0.0));
  float lit = 0.45 + 0.55 * max(dot(n, l), 0.0);
  gl_FragColor = vec4(texel.rgb * mix(k_Constant, lit, clamp(LightNow, 0.0, 1.0)), 1.0);
}
