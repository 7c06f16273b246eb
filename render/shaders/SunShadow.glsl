// The sun's light at a fragment, 0 in full shadow and 1 in full sun: four taps
// of the shadow map around the point, turned by the pixel's random vector so
// the shadow's edge dithers instead of stepping. Outside the map it is sunny.
// texel: xy the screen in random-texture tiles, zw one shadow-map texel.
float SunShadow(sampler2DShadow shadowMap, sampler2D randomVectors, vec4 coord, vec4 clip, vec4 texel) {
  if (coord.w <= 0.0) return 1.0;
  vec3 p = coord.xyz / coord.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 screen = clip.xy / clip.w * 0.5 + 0.5;
  vec2 turn = normalize(texture2D(randomVectors, screen * texel.xy).xy * 2.0 - 1.0 + 1e-4);
  mat2 rotation = mat2(turn.x, turn.y, -turn.y, turn.x);
  float lit = 0.0;
  lit += shadow2D(shadowMap, vec3(p.xy + rotation * vec2(-1.5, -0.5) * texel.zw, p.z)).r;
  lit += shadow2D(shadowMap, vec3(p.xy + rotation * vec2(0.5, -1.5) * texel.zw, p.z)).r;
  lit += shadow2D(shadowMap, vec3(p.xy + rotation * vec2(1.5, 0.5) * texel.zw, p.z)).r;
  lit += shadow2D(shadowMap, vec3(p.xy + rotation * vec2(-0.5, 1.5) * texel.zw, p.z)).r;
  return lit * 0.25;
}
