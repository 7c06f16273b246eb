#include "tests/support/PhysicsScene.h"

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
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 3; ++k) triangles[t].indices[k] = up[t][flipped ? 2 - k : k];
  neTriangleMesh mesh;
  mesh.vertices = vertices;
  mesh.vertexCount = 4;
  mesh.triangles = triangles;
  mesh.triangleCount = 2;
  sim->SetTerrainMesh(&mesh);
}

neRigidBody* PhysicsScene::AddBox(const neV3& position, const neV3& size, int material, float mass) {
  neRigidBody* body = sim->CreateRigidBody();
  neGeometry* box = body->AddGeometry();
  box->SetBoxSize(size);
  box->SetMaterialIndex(material);
  body->UpdateBoundingInfo();
  body->SetMass(mass);
  body->SetInertiaTensor(neBoxInertiaTensor(size, mass));
  body->SetPos(position);
  return body;
}
