#include "render/Culling.h"

#include "render/Quadtree.h"

bool BoxPassesPlanes(const float planes[6][4], const int32_t* planeIndices, int32_t planeCount,
                     const float low[3], const float high[3]) {
  for (int32_t i = 0; i < planeCount; ++i) {
    const float* p = planes[planeIndices[i]];
    // The corner furthest along the plane's normal has the greatest value of
    // all eight; when even it is not inside, none is.
    float x = p[0] > 0.0f ? high[0] : low[0];
    float y = p[1] > 0.0f ? high[1] : low[1];
    float z = p[2] > 0.0f ? high[2] : low[2];
    if (p[0] * x + p[1] * y + p[2] * z + p[3] <= 0.0f) return false;
  }
  return true;
}

namespace {

constexpr int32_t k_ViewPlanes[] = {k_PlaneRight, k_PlaneLeft,   k_PlaneFar,
                                    k_PlaneNear,  k_PlaneBottom, k_PlaneTop};
// The sun's frustum is long and thin; its near and far ends never cut the world.
constexpr int32_t k_ShadowPlanes[] = {k_PlaneRight, k_PlaneLeft, k_PlaneBottom, k_PlaneTop};

bool NodePasses(const QuadNode& node, const float planes[6][4], const int32_t* indices, int32_t count,
                float below) {
  const float low[3] = {node.centre[0] - node.halfSize, node.centre[1] - below,
                        node.centre[2] - node.halfSize};
  const float high[3] = {node.centre[0] + node.halfSize, node.centre[1] + k_BoxAbove,
                         node.centre[2] + node.halfSize};
  return BoxPassesPlanes(planes, indices, count, low, high);
}

template <bool (QuadNode::*Test)(const float[6][4]) const>
void Collect(const QuadNode& node, const float planes[6][4], CellList* out) {
  if (!(node.*Test)(planes)) return;  // the whole subtree is out
  if (node.isLeaf) {
    if (out->count < k_MaxWorldCells) out->cellIndex[out->count++] = node.cellIndex;
    return;
  }
  for (const auto& c : node.child) Collect<Test>(*c, planes, out);
}

}  // namespace

bool QuadNode::InViewFrustum(const float planes[6][4]) const {
  return NodePasses(*this, planes, k_ViewPlanes, 6, k_ViewBoxBelow);
}

bool QuadNode::InShadowFrustum(const float planes[6][4]) const {
  return NodePasses(*this, planes, k_ShadowPlanes, 4, k_ShadowBoxBelow);
}

void QuadNode::CollectVisibleCells(const float planes[6][4], CellList* out) const {
  Collect<&QuadNode::InViewFrustum>(*this, planes, out);
}

void QuadNode::CollectShadowCells(const float planes[6][4], CellList* out) const {
  Collect<&QuadNode::InShadowFrustum>(*this, planes, out);
}
