#version 120
// Cut-out surfaces lit from both sides, fading out between T0 and T1.

uniform float T0;
uniform float T1;
uniform float matAmbient;
uniform float matDiffuse;
uniform float emissive;
uniform float shininess;  // foliage has no highlight: declared, not read
uniform sampler2D decal;          // colour with cut-out alpha
uniform sampler2DShadow decal2;   // sun shadow map
uniform sampler2D decal3;         // random vectors
uniform vec4 DistortShadowTexel;

varying vec3 objectNormal;
varying vec3 toLight;
varying float eyeDistance;
varying vec4 shadowCoord;
varying vec4 clipPos;

#pragma include "SurfaceNormal.glsl"
#pragma include "SunShadow.glsl"
#pragma include "DistanceFade.glsl"

void main() {
  vec4 texel = texture2D(decal, gl_TexCoord[0].st);
  if (texel.a < 0.5) discard;
  vec3 n = SafeNormalize(objectNormal, vec3(0.0, 1.0, 0.0));
  vec3 l = normalize(toLight + vec3(0.0, 1e-6, 0.0));
  float diffuse = abs(dot(n, l)) * SunShadow(decal2, decal3, shadowCoord, clipPos, DistortShadowTexel);
  vec3 colour = texel.rgb * (matAmbient + matDiffuse * diffuse) + texel.rgb * emissive;
  gl_FragColor = vec4(colour, DistanceFade(eyeDistance, T0, T1));
}
