/*
 * Owns one simulator from construction to destruction and fills it on request. The constructor
 * sets four default materials, which UseRaceMaterials can replace; AddGround and AddGrid each hand
 * over a complete terrain mesh, and AddBox makes a body ready to simulate. Bodies belong to the
 * simulator, so their pointers are good only while the scene lives.
 */
#include "tests/support/PhysicsScene.h"

#include <vector>

#include "simulation/SurfaceMaterials.h"

PhysicsScene::PhysicsScene() : sim(neSimulator::CreateSimulator(neSimulatorSizeInfo{})) {
  sim->SetMaterial(0, 0.8f, 0.25f);
  sim->SetMaterial(1, 0.25f, 0.1f);
  sim->SetMaterial(2, 0.2f, 0.0f);
  sim->SetMaterial(3, 0.0f, 0.1f);
}

PhysicsScene::~PhysicsScene() { neSimulator::DestroySimulator(sim); }

void PhysicsScene::AddGround(float y, bool flipped) {
  neV3 vertices[4] = {{-50, y, -50}, {50, y, -50}, {50, y, 50}, {-50, y, 50}};
  neTriangle triangles[2];
  int up[2][3] = {{0, 2, 1}, {0, 3, 2}};
  // The listed order winds each triangle to face +y. Reading it backwards turns {0, 2, 1} into {1,
  // 2, 0}, which faces -y.
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 3; ++k) triangles[t].indices[k] = up[t][flipped ? 2 - k : k];
  neTriangleMesh mesh;
  mesh.vertices = vertices;
  mesh.vertexCount = 4;
  mesh.triangles = triangles;
  mesh.triangleCount = 2;
  sim->SetTerrainMesh(&mesh);
}

void PhysicsScene::AddGrid(float y) {
  constexpr int k_Squares = 80;
  // 80 squares of 10 units span 800, so the half is 400 and the grid runs from -400 to 400 on both
  // axes.
  constexpr float k_Side = 10.0f, k_Half = k_Squares * k_Side / 2.0f;
  std::vector<neV3> vertices;
  for (int row = 0; row <= k_Squares; ++row)
    for (int column = 0; column <= k_Squares; ++column)
      vertices.emplace_back(column * k_Side - k_Half, y, row * k_Side - k_Half);
  std::vector<neTriangle> triangles;
  // A row of 80 squares has 81 vertices, so row 1 starts at index 81.
  auto at = [](int row, int column) { return row * (k_Squares + 1) + column; };
  for (int row = 0; row < k_Squares; ++row)
    for (int column = 0; column < k_Squares; ++column) {
      // Both halves share the diagonal from (row, column) to (row + 1, column + 1) and wind to
      // face +y.
      const int corners[2][3] = {
          {at(row, column), at(row + 1, column + 1), at(row, column + 1)},
          {at(row, column), at(row + 1, column), at(row + 1, column + 1)}};
      for (const auto& corner : corners) {
        neTriangle& triangle = triangles.emplace_back();
        for (int k = 0; k < 3; ++k) triangle.indices[k] = corner[k];
      }
    }
  neTriangleMesh mesh;
  mesh.vertices = vertices.data();
  mesh.vertexCount = int32_t(vertices.size());
  mesh.triangles = triangles.data();
  mesh.triangleCount = int32_t(triangles.size());
  sim->SetTerrainMesh(&mesh);
}

void PhysicsScene::UseRaceMaterials() {
  for (int index = 0; index < k_SurfaceMaterialCount; ++index)
    sim->SetMaterial(index, k_SurfaceMaterials[index].friction, k_SurfaceMaterials[index].restitution);
}

neRigidBody* PhysicsScene::AddBox(const neV3& position, const neV3& size, int material, float mass) {
  neRigidBody* body = sim->CreateRigidBody();
  neGeometry* box = body->AddGeometry();
  box->SetBoxSize(size);
  box->SetMaterialIndex(material);
  // Follows the box's size, since the bounds come from the geometry.
  body->UpdateBoundingInfo();
  body->SetMass(mass);
  // Built from the same size and mass as the box, so that it turns as a solid of that shape would.
  body->SetInertiaTensor(neBoxInertiaTensor(size, mass));
  body->SetPos(position);
  return body;
}
