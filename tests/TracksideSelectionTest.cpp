// Which trackside object bodies a frame draws: resting ones near the player
// in the visible cells at their rest pose, awake ones anywhere at their
// handed-over poses, each object once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Ms3dModel.h"
#include "render/Quadtree.h"
#include "render/TracksideSelection.h"

namespace {

// Three cells (0 and 1 seen, 2 not) and six objects:
//   0 type 12 resting, 150 away         in cell 0
//   1 type 12 resting, just inside 150  in cell 0
//   2 type 7, two bodies, awake, far    in cell 1
//   3 type 12 awake                     in cell 2
//   4 type 13 resting, on a border      in cells 0 and 1
//   5 type 10 (one body of two boxes)   in cell 1
class SelectionScene {
 public:
  SelectionScene() {
    // The array starts with indeterminate pointers, so every slot is cleared first. Type 24 stays
    // null this way, which the case of a type without parts depends on.
    for (auto& row : models)
      for (MeshModel*& model : row) model = nullptr;
    // Each of these types gets two part models even where its objects have one body, so the number
    // of bodies drawn has to come from bodyCount and not from the models present.
    for (int type : {7, 10, 12, 13}) {
      for (int part = 0; part < 2; ++part) {
        owned.push_back(std::make_unique<Ms3dModel>());
        // One group makes the model count as drawable; the empty part model case sets this back to
        // 0 and expects nothing drawn.
        owned.back()->numGroups = 1;
        models[type][part] = owned.back().get();
      }
    }
    const int types[6] = {12, 12, 7, 12, 13, 10};
    const int bodies[6] = {1, 1, 2, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
      TracksideObject& o = objects[i];
      o.type = types[i];
      o.bodyCount = bodies[i];
      o.playerDistSq = 100.0f;
      // Each object rests at its own x, from 0 to 50, so the x of a drawn matrix tells a rest pose
      // from a handed-over one, which starts at 100.
      o.restPosition.Set(10.0f * i, 0.0f, 5.0f);
      for (int b = 0; b < 2; ++b) o.bodyOffset[b].Set(0.0f, 0.5f + b, 0.0f);
    }
    // Distances are squared: 150 x 150 = 22500 is expected to be left out and 22499 to be drawn,
    // so the limit itself is outside.
    objects[0].playerDistSq = 22500.0f;
    objects[1].playerDistSq = 22499.0f;
    objects[2].playerDistSq = 90000.0f;
    // The flag alone does not decide the pose. The cases that flip it without touching the pose
    // list still expect the pose that the list implies.
    objects[2].active = objects[3].active = 1;
    List(0, {0, 1, 4});
    List(1, {4, 2, 5});
    List(2, {3});
    visible.cellIndex[0] = 0, visible.cellIndex[1] = 1, visible.count = 2;
    Awake(2, 2);
    Awake(3, 1);
  }

  // Replaces the cell's whole list together with its count, so a case can call it again for a cell
  // the constructor has filled.
  void List(int cell, const std::vector<int32_t>& indices) {
    cells[cell].objectCount = static_cast<int32_t>(indices.size());
    cells[cell].objects = std::make_unique<int32_t[]>(indices.size());
    for (size_t n = 0; n < indices.size(); ++n) cells[cell].objects[n] = indices[n];
  }
  // The object's bodies handed over at x = 100 x (entry + 1) + body.
  void Awake(int32_t object, int32_t bodyCount) {
    ObjectPose& pose = poses.entries[poses.count];
    pose.index = object;
    pose.bodyCount = bodyCount;
    // Uses the count before it is raised below: object 2 is entry 0 and gets x = 100 and 101,
    // object 3 is entry 1 and gets 200.
    for (int32_t b = 0; b < bodyCount; ++b) pose.body[b].m[12] = 100.0f * (poses.count + 1) + b;
    ++poses.count;
  }

  // The result points into this fixture, which must outlive it. Call it after a case has made its
  // change, since restingDistSq is read here.
  TracksideScene Scene() const {
    TracksideScene scene;
    scene.visibleCells = &visible;
    scene.cells = cells;
    scene.cellCount = 3;
    scene.objects = objects;
    scene.objectCount = 6;
    scene.poses = &poses;
    scene.partModels = models;
    scene.restingDistSq = restingDistSq;
    return scene;
  }

  // Owns the models that the raw pointers in models refer to. Growing the vector moves only the
  // unique_ptrs, so those pointers stay valid.
  std::vector<std::unique_ptr<Ms3dModel>> owned;
  MeshModel* models[k_ObjectTypeCount][k_MaxObjectParts];
  WorldCell cells[3];
  CellList visible;
  TracksideObject objects[6];
  ObjectPoseList poses;
  float restingDistSq = k_RestingObjectDrawDistSq;
};

enum class Pose { Rest, HandedOver };

// One change to a fresh scene and what is then expected of a single object; bodies of the other
// objects are not looked at.
struct Case {
  std::string what;
  std::function<void(SelectionScene&)> change;
  int32_t object;
  std::vector<int32_t> bodies;  // in the order drawn
  Pose pose;
};

}  // namespace

TEST(TracksideSelection, EachObjectIsDrawnOnceAtTheRightPose) {
  auto same = [](SelectionScene&) {};
  const Case cases[] = {
      {"resting 150 away", same, 0, {}, Pose::Rest},
      {"resting just inside 150", same, 1, {0}, Pose::Rest},
      {"awake in a seen cell, far away", same, 2, {0, 1}, Pose::HandedOver},
      {"awake in an unseen cell", same, 3, {0}, Pose::HandedOver},
      {"listed in two seen cells", same, 4, {0}, Pose::Rest},
      {"one body of two boxes", same, 5, {0}, Pose::Rest},
      {"a type without parts", [](SelectionScene& s) { s.objects[1].type = 24; }, 1, {}, Pose::Rest},
      {"awake after the tick handed over", [](SelectionScene& s) { s.objects[1].active = 1; }, 1, {0}, Pose::Rest},
      {"asleep after the tick handed over", [](SelectionScene& s) { s.objects[3].active = 0; }, 3, {0},
       Pose::HandedOver},
      {"a type out of range", [](SelectionScene& s) { s.objects[4].type = 30; }, 4, {}, Pose::Rest},
      {"a negative type", [](SelectionScene& s) { s.objects[5].type = -1; }, 5, {}, Pose::Rest},
      {"more bodies than models", [](SelectionScene& s) { s.objects[4].bodyCount = 12; }, 4, {0, 1}, Pose::Rest},
      {"a nearer limit for resting objects", [](SelectionScene& s) { s.restingDistSq = 4225.0f; }, 1, {},
       Pose::Rest},
      {"an empty part model", [](SelectionScene& s) { s.models[12][0]->numGroups = 0; }, 1, {}, Pose::Rest},
      {"a cell list naming unplaced objects and a cell number past the cells",
       [](SelectionScene& s) {
         // 77 and -3 lie outside the six objects and must be skipped without ending the walk,
         // because object 1 after them is still expected.
         s.List(0, {77, -3, 1});
         // Only cells 0 to 2 exist, so number 5 has to be passed over.
         s.visible.cellIndex[2] = 5, s.visible.count = 3;
       },
       1, {0}, Pose::Rest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionScene fixture;
    c.change(fixture);
    // The same selection and list serve both frames. If the list were not started afresh, the
    // second frame would show each body twice.
    TracksideSelection selection;
    auto out = std::make_unique<DrawnBodyList>();
    for (int frame = 0; frame < 2; ++frame) {  // the stamps of one frame never hide the next
      SCOPED_TRACE(frame);
      selection.Select(fixture.Scene(), *out);
      std::vector<int32_t> bodies;
      for (int32_t n = 0; n < out->count; ++n) {
        const DrawnBody& drawn = out->entries[n];
        if (drawn.object != c.object) continue;
        bodies.push_back(drawn.body);
        const TracksideObject& o = fixture.objects[c.object];
        EXPECT_EQ(drawn.model, fixture.models[o.type][drawn.body]);
        if (c.pose == Pose::Rest) {
          EXPECT_EQ(drawn.matrix.m[12], o.restPosition.x);
          EXPECT_EQ(drawn.matrix.m[13], o.bodyOffset[drawn.body].y);
        } else {
          // The remainder recovers the body number: object 2's second body sits at 101, and 101 %
          // 100 = 1.
          EXPECT_EQ(static_cast<int>(drawn.matrix.m[12]) % 100, drawn.body);
          // Rules out a matrix left at x = 0, which would pass the remainder check for body 0.
          EXPECT_GE(drawn.matrix.m[12], 100.0f);
        }
      }
      // Compares order and repeats too: object 4 drawn once for each of its two cells would give
      // {0, 0}.
      EXPECT_EQ(bodies, c.bodies);
    }
  }
}

TEST(TracksideSelection, RestingObjectsComeFirstInCellOrderThenTheAwake) {
  SelectionScene fixture;
  TracksideSelection selection;
  auto out = std::make_unique<DrawnBodyList>();
  selection.Select(fixture.Scene(), *out);
  std::vector<int32_t> order;
  for (int32_t n = 0; n < out->count; ++n) order.push_back(out->entries[n].object);
  // Cell 0 yields 1 and 4, as 0 is too far. Cell 1 adds only 5, since 4 is already drawn and 2 is
  // awake. The pose list then adds both bodies of 2, and 3.
  EXPECT_EQ(order, (std::vector<int32_t>{1, 4, 5, 2, 2, 3}));
}

TEST(TracksideSelection, NothingPlacedDrawsNothing) {
  TracksideSelection selection;
  auto out = std::make_unique<DrawnBodyList>();
  // A stale count from an earlier use must be overwritten even when the scene is empty.
  out->count = 9;
  selection.Select(TracksideScene{}, *out);
  EXPECT_EQ(out->count, 0);
}
