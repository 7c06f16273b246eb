#version 120
// Bright pass: keeps what lies near white (lamps, sun glints, sky) for the
// glow that the display adds over the scene. A lower gamma thins the glow out.
#extension GL_ARB_texture_rectangle : enable

uniform float exposure;  // the top part of the range that glows
uniform float gamma;
uniform sampler2DRect decal;   // the scene
uniform sampler2DRect decal2;  // declared for the pass's unit 1, never read

void main() {
  vec3 scene = texture2DRect(decal, gl_TexCoord[0].st).rgb;
  float band = max(exposure, 0.01);
  vec3 bright = clamp((scene - vec3(1.0 - band)) / band, 0.0, 1.0);
  vec3 glow = pow(bright, vec3(1.0 / max(gamma, 0.05)));
  gl_FragColor = vec4(glow, 1.0);
}
