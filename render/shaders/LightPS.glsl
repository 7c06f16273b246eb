#version 120
// Paint, reflections, normal map, sun shadow and lamp glow of the lit models.

uniform float matAmbient;
uniform float matDiffuse;
uniform float matSpecular;
uniform float emissive;
uniform float shininess;
uniform sampler2D decal;         // colour or baked paint; alpha = reflectivity
uniform samplerCube decal2;      // reflection cube map
uniform sampler2D decal3;        // tangent-space normal map
uniform sampler2DShadow decal4;  // sun shadow map
uniform sampler2D decal5;        // random vectors
uniform float RefInt;
uniform float GlassNow;
uniform float GlassAlpha;
uniform float LightNow;
uniform vec4 DistortShadowTexel;  // screen in random-texture tiles, shadow texel

varying vec3 objectNormal;
varying vec3 objectTangent;
varying vec3 objectBinormal;
varying vec3 toLight;
varying vec3 toEye;
varying vec4 shadowCoord;
varying vec4 clipPos;

const float k_DefaultExponent = 24.0;
const float k_LampGlow = 2.5;

#pragma include "SurfaceNormal.glsl"
#pragma include "SunShadow.glsl"

void main() {
  vec4 base = texture2D(decal, gl_TexCoord[0].st);
  vec3 n = BentNormal(SafeNormalize(objectNormal, vec3(0.0, 1.0, 0.0)),
                      texture2D(decal3, gl_TexCoord[0].st).rgb, objectTangent, objectBinormal);
  vec3 l = SafeNormalize(toLight, vec3(0.0, 1.0, 0.0));
  vec3 v = SafeNormalize(toEye, n);

  float sun = SunShadow(decal4, decal5, shadowCoord, clipPos, DistortShadowTexel);
  float diffuse = max(dot(n, l), 0.0) * sun;
  float exponent = shininess > 0.0 ? shininess : k_DefaultExponent;
  float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(l + v)), 0.0), exponent) * sun : 0.0;

  vec3 colour = base.rgb * (matAmbient + matDiffuse * diffuse + emissive) + matSpecular * specular;

  float facing = max(dot(n, v), 0.0);
  float fresnel = 0.2 + 0.8 * pow(1.0 - facing, 3.0);
  if (RefInt > 0.0) {
    vec3 reflection = textureCube(decal2, reflect(-v, n)).rgb;
    float strength = GlassNow > 0.0 ? 0.75 : RefInt * base.a * fresnel;
    colour = mix(colour, reflection, clamp(strength, 0.0, 1.0));
  }
  colour += base.rgb * LightNow * k_LampGlow;

  float alpha = 1.0;
  if (GlassNow > 0.0) alpha = clamp(GlassAlpha * (0.35 + 0.45 * fresnel), 0.0, 0.9);
  gl_FragColor = vec4(colour, alpha);
}
