#version 120
// World layers seen from a car inside its reflection cube map.

uniform vec4 lightPos;

varying vec3 objectNormal;
varying vec3 toLight;

void main() {
  gl_Position = ftransform();
  gl_TexCoord[0] = gl_MultiTexCoord0;
  objectNormal = gl_Normal;
  toLight = lightPos.xyz - gl_Vertex.xyz * lightPos.w;
}
