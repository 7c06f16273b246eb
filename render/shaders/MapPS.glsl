#version 120
// The world lit by the sun through the shadow map, fading out between T0 and T1.

uniform float LightNow;  // scales the sun's light
uniform float T0;
uniform float T1;
uniform float matAmbient;
uniform float matDiffuse;
uniform float matSpecular;
uniform float emissive;
uniform float shininess;
uniform sampler2D decal;         // colour
uniform sampler2DShadow decal2;  // sun shadow map
uniform sampler2D decal3;        // random vectors
uniform vec4 DistortShadowTexel;

varying vec3 objectNormal;
varying vec3 toLight;
varying vec3 toEye;
varying vec4 shadowCoord;
varying vec4 clipPos;

const float k_DefaultExponent = 16.0;

#pragma include "SurfaceNormal.glsl"
#pragma include "SunShadow.glsl"
#pragma include "DistanceFade.glsl"

void main() {
  vec4 texel = texture2D(decal, gl_TexCoord[0].st);
  vec3 n = SafeNormalize(objectNormal, vec3(0.0, 1.0, 0.0));
  vec3 l = normalize(toLight + vec3(0.0, 1e-6, 0.0));
  vec3 v = normalize(toEye + vec3(0.0, 1e-6, 0.0));
  float sun = SunShadow(decal2, decal3, shadowCoord, clipPos, DistortShadowTexel);
  float diffuse = max(dot(n, l), 0.0) * sun;
  float exponent = shininess > 0.0 ? shininess : k_DefaultExponent;
  float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(l + v)), 0.0), exponent) * sun : 0.0;
  vec3 lit = texel.rgb * (matAmbient + matDiffuse * diffuse) + matSpecular * specular;
  vec3 colour = lit * LightNow + texel.rgb * emissive;
  gl_FragColor = vec4(colour, texel.a * DistanceFade(length(toEye), T0, T1));
}
