#version 120
// Road colour lit through a tangent-space normal map.

uniform float matAmbient;
uniform float matDiffuse;
uniform float matSpecular;
uniform float emissive;
uniform float shininess;
uniform sampler2D decal;
uniform sampler2D normalMap;

varying vec3 objectNormal;
varying vec3 objectTangent;
varying vec3 objectBinormal;
varying vec3 toLight;
varying vec3 toEye;

#pragma include "SurfaceNormal.glsl"

void main() {
  vec4 texel = texture2D(decal, gl_TexCoord[0].st);
  vec3 n = BentNormal(SafeNormalize(objectNormal, vec3(0.0, 1.0, 0.0)),
                      texture2D(normalMap, gl_TexCoord[0].st).rgb, objectTangent, objectBinormal);
  vec3 l = normalize(toLight + vec3(0.0, 1e-6, 0.0));
  vec3 v = normalize(toEye + vec3(0.0, 1e-6, 0.0));
  float diffuse = max(dot(n, l), 0.0);
  float exponent = shininess > 0.0 ? shininess : 16.0;
  float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(l + v)), 0.0), exponent) : 0.0;
  vec3 colour = texel.rgb * (matAmbient + matDiffuse * diffuse + emissive) + matSpecular * specular;
  gl_FragColor = vec4(colour, texel.a);
}
