// 1 up to t0, 0 from t1 on, so far layers thin out instead of popping at the
// far plane; no fade while the pair is unset or reversed.
float DistanceFade(float distance, float t0, float t1) {
  if (t1 <= t0) return 1.0;
  return 1.0 - clamp((distance - t0) / (t1 - t0), 0.0, 1.0);
}
