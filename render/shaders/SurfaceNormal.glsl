// Normals that stay finite: an interpolated normal can shrink to nothing
// between opposite corners, and a model without tangents has none to bend by.
vec3 SafeNormalize(vec3 v, vec3 fallback) {
  float len = length(v);
  return len > 1e-6 ? v / len : fallback;
}

// The normal map's texel bends unit normal n inside the tangent frame. A
// texel that cannot be a tangent-space normal (no normal map bound) or a
// frame without tangents leaves n.
vec3 BentNormal(vec3 n, vec3 texel, vec3 tangent, vec3 binormal) {
  vec3 bump = texel * 2.0 - 1.0;
  vec3 t = tangent - n * dot(n, tangent);
  vec3 b = binormal - n * dot(n, binormal);
  if (bump.z <= 0.0 || length(t) < 1e-4 || length(b) < 1e-4) return n;
  return SafeNormalize(normalize(t) * bump.x + normalize(b) * bump.y + n * bump.z, n);
}
