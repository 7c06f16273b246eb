/*
 * Smooths the frame time into a physics step, updates the four cars and advances the simulator,
 * and turns the loaded collision model into terrain. The cars go first so that the advance follows
 * their new state.
 */
#include "simulation/RacePhysics.h"

#include <algorithm>
#include <vector>

#include "core/FrameTimer.h"
#include "core/MeshModel.h"
#include "core/WorldModels.h"
#include "physics/neSimulator.h"
#include "simulation/Car.h"
#include "simulation/SurfaceMaterials.h"

neSimulator* g_Simulator = nullptr;
float g_PhysicsStep = 0.0f;

PhysicsStep NextPhysicsStep(float previousStep, float frameSeconds) {
  float s = frameSeconds;
  // From 0.02 a frame of 0.05 gives only 0.024. A step held at the cap does not run, because the
  // test below is strict.
  if (previousStep != 0.0f) s = std::min(std::clamp(s, 0.8f * previousStep, 1.2f * previousStep), k_PhysicsStepCap);
  return {s, s < k_PhysicsStepCap};
}

void BuildTerrainMesh(neSimulator* simulator) {
  MeshModel* model = g_WorldPhysicsModel;
  // Cleared at once, because the model is deleted below and the global would otherwise point at
  // freed memory.
  g_WorldPhysicsModel = nullptr;
  if (model == nullptr) return;
  std::vector<neV3> vertices(model->numVertices);
  for (int32_t i = 0; i < model->numVertices; ++i) {
    const float* p = model->vertices[i].position;
    vertices[i].Set(p[0], p[1], p[2]);
  }
  std::vector<neTriangle> triangles(model->numTriangles);
  for (int32_t i = 0; i < model->numTriangles; ++i) {
    std::copy_n(model->triangles[i].vertexIndices, 3, triangles[i].indices);
    triangles[i].materialID = MaterialIndex(SurfaceMaterial::Terrain);
  }
  delete model;
  if (triangles.empty()) return;
  neTriangleMesh mesh;
  mesh.vertices = vertices.data();
  mesh.vertexCount = static_cast<int32_t>(vertices.size());
  mesh.triangles = triangles.data();
  mesh.triangleCount = static_cast<int32_t>(triangles.size());
  simulator->SetTerrainMesh(&mesh);
}

void StepRacePhysics() {
  PhysicsStep step = NextPhysicsStep(g_PhysicsStep, g_FrameSeconds.load(std::memory_order_relaxed));
  // Stored even when nothing runs, so the next tick's limits start from the new value and the step
  // can shrink below the cap again.
  g_PhysicsStep = step.seconds;
  if (!step.runs) return;
  const float tick = g_FrameTicks.load(std::memory_order_relaxed);
  g_Cars[0].UpdatePlayer(tick);
  for (int slot = 1; slot < k_CarCount; ++slot) g_Cars[slot].UpdateAI(tick);
  if (g_Simulator) g_Simulator->Advance(k_PhysicsTimeScale * step.seconds, k_PhysicsSubSteps);
}
