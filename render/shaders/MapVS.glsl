#version 120
// Opaque world layers: road, buildings, ground.

uniform vec4 lightPos;
uniform vec3 cameraPos;

varying vec3 objectNormal;
varying vec3 toLight;
varying vec3 toEye;
varying vec4 shadowCoord;
varying vec4 clipPos;

#pragma include "ShadowVertex.glsl"

void main() {
  // Unit 1's texture matrix takes eye space to the shadow map.
  PlaceShadowedVertex(gl_TextureMatrix[1]);
  gl_TexCoord[0] = gl_MultiTexCoord0;
  objectNormal = gl_Normal;
  toLight = lightPos.xyz - gl_Vertex.xyz * lightPos.w;
  toEye = cameraPos - gl_Vertex.xyz;
}
