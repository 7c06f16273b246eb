// Places the vertex and hands the fragment what SunShadow.glsl needs: the
// clip position, for the screen-space dither, and the point in the sun's
// shadow map, which toShadowMap (a texture unit's matrix) reaches from eye
// space. Needs the varyings clipPos and shadowCoord.
void PlaceShadowedVertex(mat4 toShadowMap) {
  vec4 eyeVertex = gl_ModelViewMatrix * gl_Vertex;
  gl_Position = gl_ProjectionMatrix * eyeVertex;
  clipPos = gl_Position;
  shadowCoord = toShadowMap * eyeVertex;
}
