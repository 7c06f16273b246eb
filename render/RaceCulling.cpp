/*
 * Collects the world cells that each view of the race can see and moves the lists through three
 * sets of buffers: simulation, hand-over, render. CullRaceWorld sets up one view at a time, walks
 * the tree with its planes, and at the end copies everything to the hand-over set, which
 * TakeCullingHandover copies on to the render set. A cube face that is not due in a tick keeps its
 * earlier list, and the whole array of faces is copied each time.
 */
#include "render/RaceCulling.h"

#include <algorithm>

#include "core/Settings.h"
#include "render/Culling.h"
#include "render/RenderTargets.h"
#include "render/View.h"
#include "simulation/Handover.h"

CellList g_SimVisibleCells;
CellList g_SimShadowCells;
CellList g_SimCubeFaceCells[k_CubeFaceCount];
int32_t g_SimCubeFacesPerStep = 1;
int32_t g_SimCubeFaceCursor = 0;

CellList g_HandoverVisibleCells;
CellList g_HandoverShadowCells;
CellList g_HandoverCubeFaceCells[k_CubeFaceCount];
float g_HandoverLightProj[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
float g_HandoverLightView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

CellList g_RenderVisibleCells;
CellList g_RenderShadowCells;
CellList g_RenderCubeFaceCells[k_CubeFaceCount];

namespace {

// Shared by the views in turn, so a view's cells must be collected before the next view is set up.
float g_TickPlanes[k_FrustumPlaneCount][4];  // the worker's own plane buffer

// The squared flat distance from the last frame's eye to each listed cell,
// which the drawing uses to leave out far road and near detail.
void StoreCellDistances(const CellList& cells) {
  for (int32_t i = 0; i < cells.count; ++i) {
    int32_t index = cells.cellIndex[i];
    if (index < 0 || index >= g_WorldCellCount) continue;
    WorldCell& cell = g_WorldCells[index];
    // Height is left out, and no root is taken: an eye 30 away in x and 40 in z stores 900 + 1600
    // = 2500, which stands for a distance of 50.
    float dx = g_RenderCamEye.x - cell.centre[0], dz = g_RenderCamEye.z - cell.centre[2];
    cell.distSq.store(dx * dx + dz * dz, std::memory_order_relaxed);
  }
}

void CopyCellLists(const CellList* from, CellList* to) {
  for (int32_t face = 0; face < k_CubeFaceCount; ++face) CopyCellList(from[face], to[face]);
}

}  // namespace

void CopyCellList(const CellList& from, CellList& to) {
  // Keeps the copy inside both arrays: a count of -3 copies nothing, 2000 copies 1024 entries.
  int32_t count = std::clamp(from.count, 0, k_MaxWorldCells);
  std::copy(from.cellIndex, from.cellIndex + count, to.cellIndex);
  to.count = count;
}

void CullRaceWorld() {
  const QuadNode* root = g_QuadTreeRoot;
  // Emptied outside the root test, so cells listed for an earlier world do not outlive its tree.
  g_SimVisibleCells.count = 0;
  if (root) {
    SetupViewAndFrustum(k_CameraRace, 0, g_TickPlanes);
    root->CollectVisibleCells(g_TickPlanes, &g_SimVisibleCells);
    StoreCellDistances(g_SimVisibleCells);
  }
  // With shadows off the sun's matrices keep their last values.
  g_SimShadowCells.count = 0;
  if (root && ShadowsOn()) {
    SetupViewAndFrustum(k_CameraRaceSun, 0, g_TickPlanes);
    root->CollectShadowCells(g_TickPlanes, &g_SimShadowCells);
  }
  int32_t faces[k_CubeFaceCount];
  g_SimCubeFacesPerStep = NextCubeFaces(g_ReflectionQuality, g_SimCubeFaceCursor, faces);
  for (int32_t i = 0; i < g_SimCubeFacesPerStep; ++i) {
    CellList& list = g_SimCubeFaceCells[faces[i]];
    list.count = 0;
    if (!root) continue;
    SetupViewAndFrustum(k_CameraCubeFace, faces[i], g_TickPlanes);
    root->CollectVisibleCells(g_TickPlanes, &list);
  }

  CopyCellList(g_SimVisibleCells, g_HandoverVisibleCells);
  CopyCellList(g_SimShadowCells, g_HandoverShadowCells);
  CopyCellLists(g_SimCubeFaceCells, g_HandoverCubeFaceCells);
  // The matrices travel with the shadow list, so the drawing uses both from the same hand-over.
  std::copy(g_SimLightProj, g_SimLightProj + 16, g_HandoverLightProj);
  std::copy(g_SimLightView, g_SimLightView + 16, g_HandoverLightView);
}

void TakeCullingHandover() {
  CopyCellList(g_HandoverVisibleCells, g_RenderVisibleCells);
  CopyCellList(g_HandoverShadowCells, g_RenderShadowCells);
  CopyCellLists(g_HandoverCubeFaceCells, g_RenderCubeFaceCells);
  std::copy(g_HandoverLightProj, g_HandoverLightProj + 16, g_RenderLightProj);
  std::copy(g_HandoverLightView, g_HandoverLightView + 16, g_RenderLightView);
}
