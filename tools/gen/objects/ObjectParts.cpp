/*
 * Builds the models of the trackside objects from their collision boxes and writes them to disk.
 * MakeObjectModels walks the types and parts and calls ObjectPartModel for those with a file name;
 * that fills a fresh ObjectMesh through BuildPart, which picks a builder by type number, and
 * finishes it with a single material. The builders read positions and sizes from
 * k_ObjectPartBoxes, so changing a box there also reshapes the model, apart from the fixed
 * thicknesses and offsets written here.
 */
#include "tools/gen/objects/ObjectParts.h"

#include "core/ObjectParts.h"
#include "core/ObjectPartBoxes.h"
#include "tools/gen/Generate.h"
#include "tools/gen/objects/ObjectMesh.h"

namespace {

GenVec ToP3(const neV3& v) { return {v.x, v.y, v.z}; }
TileUv Tile(ObjectTile tile) { return TileRect(tile); }
// bottom and top are fractions of the tile's height; the full width is kept.
TileUv Slice(ObjectTile tile, float bottom, float top) { return SubRect(tile, 0, bottom, 1, top); }

// Faces +x, -x, +y, -y, +z, -z.
BoxFaces Faces(TileUv px, TileUv nx, TileUv py, TileUv ny, TileUv pz, TileUv nz) {
  return {Face(px), Face(nx), Face(py), Face(ny), Face(pz), Face(nz)};
}

// A sign on a pole: the pole through the body's origin and the plate on top.
void Signpost(ObjectMesh& mesh, int type) {
  // Pole and plate are boxes 0 and 1 of the type and go into one model, so no part number is
  // needed.
  const ObjectPartBox& pole = k_ObjectPartBoxes[type][0];
  const ObjectPartBox& plate = k_ObjectPartBoxes[type][1];
  const TileUv steel = Tile(ObjectTile::Galvanised), back = Tile(ObjectTile::SignBack);
  BoxFaces poleFaces = AllFaces(steel);
  poleFaces[2] = poleFaces[3] = Hidden();  // under the plate, in the ground
  mesh.Box(ToP3(pole.boxOffset), ToP3(pole.boxSize), poleFaces);
  // Indexed directly by type, so the order must follow types 0 to 2.
  const ObjectTile faces[] = {ObjectTile::ChevronLeft, ObjectTile::ChevronRight, ObjectTile::SignWarning};
  // The picture is on +z and the plain back on -z; the x edges take a low strip of the back tile.
  mesh.Box(ToP3(plate.boxOffset), ToP3(plate.boxSize),
           Faces(Slice(ObjectTile::SignBack, 0, 0.15f), Slice(ObjectTile::SignBack, 0, 0.15f), back, back,
                 Tile(faces[type]), back));
}

// A tall pole carrying a sign box that reads along the road both ways.
void TallSign(ObjectMesh& mesh, int type) {
  const ObjectPartBox& pole = k_ObjectPartBoxes[type][0];
  const ObjectPartBox& sign = k_ObjectPartBoxes[type][1];
  BoxFaces poleFaces = AllFaces(Tile(ObjectTile::Galvanised));
  poleFaces[2] = poleFaces[3] = Hidden();
  mesh.Box(ToP3(pole.boxOffset), ToP3(pole.boxSize), poleFaces);
  // BuildPart sends types 10 and 11 here, so anything but 10 is the service sign.
  const TileUv face = Tile(type == 10 ? ObjectTile::TallSignFuel : ObjectTile::TallSignService);
  const TileUv edge = Tile(ObjectTile::SignBack);
  // Box maps each face upright as seen from outside, so the same tile on +x and -x reads correctly
  // from both directions.
  mesh.Box(ToP3(sign.boxOffset), ToP3(sign.boxSize), Faces(face, face, edge, edge, edge, edge));
}

// Billboard panels show one half of the picture each, on both sides; from
// behind the halves swap so the picture still reads.
void BillboardPanel(ObjectMesh& mesh, int type, int part) {
  const ObjectTile ads[] = {ObjectTile::AdTyres, ObjectTile::AdOil, ObjectTile::AdMotors};
  // Types 3 to 5 become indices 0 to 2.
  const ObjectTile ad = ads[type - 3];
  // Part 0 shows u from 0 to 0.5 in front and 0.5 to 1 behind; part 1 does the opposite.
  const float front = part == 0 ? 0.0f : 0.5f, back = part == 0 ? 0.5f : 0.0f;
  const TileUv edge = Slice(ObjectTile::SignBack, 0, 0.2f);
  const ObjectPartBox& box = k_ObjectPartBoxes[type][part];
  mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize),
           Faces(edge, edge, edge, edge, SubRect(ad, front, 0, front + 0.5f, 1), SubRect(ad, back, 0, back + 0.5f, 1)));
}

// An I-beam leg: two flanges across z and a web between them.
void BillboardLeg(ObjectMesh& mesh, const ObjectPartBox& box) {
  const GenVec c = ToP3(box.boxOffset), s = ToP3(box.boxSize);
  const float flange = 0.04f;
  BoxFaces faces = AllFaces(Tile(ObjectTile::Galvanised));
  faces[3] = Hidden();
  // The offset puts the outer faces flush with the collision box: for a depth of 0.4 the flanges
  // are centred at 0.18 either side and end at 0.2.
  for (float side : {-1.0f, 1.0f}) mesh.Box(c + GenVec{0, 0, side * (s.z - flange) * 0.5f}, {s.x, s.y, flange}, faces);
  faces[4] = faces[5] = Hidden();
  faces[2] = Hidden();
  // The web fills the gap between the flanges exactly. Being 0.02 shorter and 0.01 lower, it
  // shares their bottom and stops 0.02 below their top.
  mesh.Box(c + GenVec{0, -0.01f, 0}, {s.x * 0.3f, s.y - 0.02f, s.z - 2 * flange}, faces);
}

// The booth: four walls, the front and back with windows, a door on +x.
void BoothPart(ObjectMesh& mesh, int part) {
  const ObjectPartBox& box = k_ObjectPartBoxes[6][part];
  const TileUv white = Tile(ObjectTile::WhitePaint), window = Tile(ObjectTile::BoothWindow);
  const TileUv door = Tile(ObjectTile::BoothDoor);
  BoxFaces faces = AllFaces(white);
  faces[3] = Hidden();
  // Parts 0 to 3 are walls, and each replaces just its outward face with a window or the door; the
  // remaining inner and edge faces stay white.
  switch (part) {
    case 0: faces[4] = Face(window); break;
    case 1: faces[5] = Face(window); break;
    case 2: faces[0] = Face(door); break;
    case 3: faces[1] = Face(window); break;
    default: {
      // The roof assigns all six faces anew, which also brings back the underside hidden above,
      // since it is seen from inside the booth.
      const TileUv fascia = SubRect(ObjectTile::PostBands, 0, 0.01f, 1, 0.12f);
      faces = Faces(fascia, fascia, Tile(ObjectTile::BoothRoof), white, fascia, fascia);
    }
  }
  mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), faces);
}

// Road barriers: a striped board over a rail on two posts.
void BarrierPart(ObjectMesh& mesh, int type, int part) {
  const ObjectPartBox& box = k_ObjectPartBoxes[type][part];
  const ObjectTile board = type == 7 ? ObjectTile::BarrierStripes : ObjectTile::BarrierChevrons;
  const TileUv edge = Slice(ObjectTile::WhitePaint, 0, 0.2f);
  switch (part) {
    case 0:
      mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), Faces(edge, edge, edge, edge, Tile(board), Tile(board)));
      break;
    case 1: {
      // The rail takes a strip 15% of the board's height, so its pattern is not squeezed from the
      // whole tile.
      const TileUv rail = Slice(board, 0.4f, 0.55f);
      mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), Faces(edge, edge, edge, edge, rail, rail));
      break;
    }
    default: {
      // Parts after the board and the rail are posts, banded for type 7 and galvanised for type 8.
      BoxFaces faces = AllFaces(Tile(type == 7 ? ObjectTile::PostBands : ObjectTile::Galvanised));
      faces[3] = Hidden();
      mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), faces);
    }
  }
}

// Timber rails on steel posts.
void FencePart(ObjectMesh& mesh, int part) {
  const ObjectPartBox& box = k_ObjectPartBoxes[9][part];
  if (part < 3) {
    // Each rail gets its own third of the timber tile so the three differ: part 1 uses 1/3 to 2/3.
    // The float divisor matters, as integer division would give 0.
    const TileUv plank = Slice(ObjectTile::Timber, part / 3.0f, (part + 1) / 3.0f);
    const TileUv end = SubRect(ObjectTile::Timber, 0, 0, 0.05f, 0.3f);
    mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), Faces(end, end, plank, plank, plank, plank));
    return;
  }
  BoxFaces faces = AllFaces(Tile(ObjectTile::Galvanised));
  faces[3] = Hidden();
  mesh.Box(ToP3(box.boxOffset), ToP3(box.boxSize), faces);
}

// Crates by their shape: the cube crate, the tall crate standing or lying,
// and the small carton.
void Crate(ObjectMesh& mesh, const ObjectPartBox& box) {
  const GenVec size = ToP3(box.boxSize), at = ToP3(box.boxOffset);
  const TileUv cube = Tile(ObjectTile::CrateFace), tall = Tile(ObjectTile::TallCrateSide);
  // The comparison is exact, so a cube needs three identical sides in the table. A 1 by 2 by 1 box
  // counts as standing and a 2 by 1 by 1 box as lying, where the long faces are turned so the
  // tile's upright direction runs along x.
  if (size.x == size.y && size.y == size.z)
    mesh.Box(at, size, AllFaces(Tile(size.x < 1.2f ? ObjectTile::Cardboard : ObjectTile::CrateFace)));
  else if (size.y > size.x)  // standing
    mesh.Box(at, size, Faces(tall, tall, cube, cube, tall, tall));
  else  // lying along x
    mesh.Box(at, size, {Face(cube), Face(cube), Face(tall, true), Face(tall, true), Face(tall, true), Face(tall, true)});
}

// The storage rack: blue frame uprights, orange beams with a timber deck.
void RackPart(ObjectMesh& mesh, int part) {
  const ObjectPartBox& box = k_ObjectPartBoxes[17][part];
  const GenVec c = ToP3(box.boxOffset), s = ToP3(box.boxSize);
  const float column = 0.12f;
  // Parts 0 and 1 are upright frames, each made of two columns joined by cross braces; later parts
  // are shelves.
  if (part < 2) {
    BoxFaces faces = AllFaces(Tile(ObjectTile::RackBlue));
    faces[3] = Hidden();
    for (float side : {-1.0f, 1.0f})
      mesh.Box(c + GenVec{0, 0, side * (s.z - column) * 0.5f}, {s.x, s.y, column}, faces);
    faces[0] = faces[1] = Hidden();
    faces[3] = Face(Tile(ObjectTile::RackBlue));
    const TileUv brace = Slice(ObjectTile::RackBlue, 0, 0.1f);
    // The brace heights are fixed offsets from the middle of the box, 1.5 apart, and don't follow
    // s.y; a change to the rack's height has to be matched here. Their z ends meet the columns and
    // are hidden.
    for (float y : {-2.4f, -0.9f, 0.6f, 2.1f})
      mesh.Box(c + GenVec{0, y, 0}, {0.06f, 0.07f, s.z - 2 * column}, {Face(brace), Face(brace), Face(brace), Face(brace),
                                                                    Hidden(), Hidden()});
    return;
  }
  const TileUv orange = Tile(ObjectTile::RackOrange);
  // The beams use the column thickness, which lines them up with the uprights in z.
  for (float side : {-1.0f, 1.0f})
    mesh.Box(c + GenVec{0, 0, side * (s.z - column) * 0.5f}, {s.x, s.y, column},
             {Hidden(), Hidden(), Face(orange), Face(orange), Face(orange), Face(orange)});
  // The deck lies between the beams with its top 0.005 below theirs: its centre is 0.03 down and
  // half its thickness is 0.025.
  mesh.Box(c + GenVec{0, s.y * 0.5f - 0.03f, 0}, {s.x - 0.04f, 0.05f, s.z - 2 * column},
           {Face(Tile(ObjectTile::RackDeck)), Face(Tile(ObjectTile::RackDeck)), Face(Tile(ObjectTile::RackDeck), true),
            Face(Tile(ObjectTile::RackDeck), true), Hidden(), Hidden()});
}

// An oil drum with rolled rims, in the colour of its type or of its place in a pile.
void Drum(ObjectMesh& mesh, const ObjectPartBox& box, ObjectTile colour) {
  // The radius comes from x alone, so the box is expected to be as deep as it is wide.
  const float r = box.boxSize.x * 0.5f, h = box.boxSize.y * 0.5f;
  // Four profile points make a sloped rim, a straight wall and another rim. With 12 segments that
  // is 72 side triangles plus 12 for the lid; the bottom is left open.
  mesh.Lathe(ToP3(box.boxOffset), {{r - 0.03f, -h}, {r, -h + 0.05f}, {r, h - 0.05f}, {r - 0.03f, h}}, 12, Tile(colour),
             Tile(ObjectTile::DrumLid), false, true);
}

ObjectTile DrumColour(int type, int part) {
  constexpr ObjectTile k_Colours[] = {ObjectTile::DrumBlue, ObjectTile::DrumRed, ObjectTile::DrumYellow};
  // Types 18 to 20 have one colour whatever the part; types 21 to 23 are piles with a row each in
  // k_Pattern. Type 21, part 4 reads row 0, column 4, which is 2, so yellow. A pile of more than
  // five drums needs longer rows.
  if (type <= 20) return k_Colours[type - 18];
  constexpr int k_Pattern[3][5] = {{0, 0, 1, 0, 2}, {1, 1, 1, 2, 1}, {2, 0, 0, 2, 0}};
  return k_Colours[k_Pattern[type - 21][part]];
}

void BuildPart(ObjectMesh& mesh, int type, int part) {
  const ObjectPartBox& box = k_ObjectPartBoxes[type][part];
  // The tests depend on their order, as each relies on the lower types having returned already:
  // type 11 reaches TallSign because 9 and below are gone.
  if (type <= 2) return Signpost(mesh, type);
  if (type <= 5) return part < 2 ? BillboardPanel(mesh, type, part) : BillboardLeg(mesh, box);
  if (type == 6) return BoothPart(mesh, part);
  if (type <= 8) return BarrierPart(mesh, type, part);
  if (type == 9) return FencePart(mesh, part);
  if (type <= 11) return TallSign(mesh, type);
  if (type <= 16) return Crate(mesh, box);
  if (type == 17) return RackPart(mesh, part);
  Drum(mesh, box, DrumColour(type, part));
}

}  // namespace

Ms3dModelOut ObjectPartModel(int type, int part) {
  if (ObjectPartFile(type, part).empty()) return {};
  ObjectMesh mesh;
  // Material 0 is the index into the one-entry list passed to Finish below.
  mesh.UseGroup("object", 0);
  BuildPart(mesh, type, part);
  Ms3dMaterialOut material;
  material.name = "trackside";
  material.texture = k_ObjectAtlasTexture;
  // The normal map travels in the material's alpha map slot.
  material.alphaMap = k_ObjectAtlasNormalMap;
  material.specular = {0.35f, 0.35f, 0.35f, 1};
  material.shininess = 24;
  return mesh.Finish({material});
}

bool MakeObjectModels(const std::string& base) {
  for (int type = 0; type < k_ObjectTypeCount; ++type)
    for (int part = 0; part < k_ObjectPartCounts[type]; ++part) {
      const std::string file = ObjectPartFile(type, part);
      // The empty test must come first, because substr(4) throws on a shorter string. The first
      // failed write ends the run and leaves the files already written in place.
      if (!file.empty() && !WriteMs3d(base + file.substr(4), ObjectPartModel(type, part))) return false;
    }
  return true;
}
