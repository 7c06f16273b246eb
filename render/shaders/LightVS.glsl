#version 120
// Cars, trackside objects and garage models, lit per pixel in the model's own
// space: the drawing code hands the sun and the eye over already transformed
// into it, so no normal matrix is needed.

uniform vec4 lightPos;   // the sun, far enough away to be a direction
uniform vec3 cameraPos;

varying vec3 objectNormal;
varying vec3 objectTangent;   // direction in which s grows
varying vec3 objectBinormal;  // direction in which t grows
varying vec3 toLight;
varying vec3 toEye;
varying vec4 shadowCoord;
varying vec4 clipPos;

#pragma include "ShadowVertex.glsl"

void main() {
  // Unit 3's texture matrix takes eye space to the shadow map.
  PlaceShadowedVertex(gl_TextureMatrix[3]);
  gl_TexCoord[0] = gl_MultiTexCoord0;
  objectNormal = gl_Normal;
  objectTangent = gl_MultiTexCoord1.xyz;
  objectBinormal = gl_MultiTexCoord2.xyz;
  toLight = lightPos.xyz - gl_Vertex.xyz * lightPos.w;
  toEye = cameraPos - gl_Vertex.xyz;
}
