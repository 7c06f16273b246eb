#version 120
// A bump-mapped road surface; kept buildable, no pass draws with it.

uniform vec4 lightPos;
uniform vec3 cameraPos;

varying vec3 objectNormal;
varying vec3 objectTangent;
varying vec3 objectBinormal;
varying vec3 toLight;
varying vec3 toEye;

void main() {
  gl_Position = ftransform();
  gl_TexCoord[0] = gl_MultiTexCoord0;
  objectNormal = gl_Normal;
  objectTangent = gl_MultiTexCoord1.xyz;
  objectBinormal = gl_MultiTexCoord2.xyz;
  toLight = lightPos.xyz - gl_Vertex.xyz * lightPos.w;
  toEye = cameraPos - gl_Vertex.xyz;
}
