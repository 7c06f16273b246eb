// The six car families' body shapes: profile curves along the car (belt line,
// glasshouse, roof, deck heights, plan width, wheel arches) and the lattice of
// body surface points they make, which the body, its glass, the hoods and the
// parts fitted to the body are all cut from or placed on.
// Coordinates are the model's: x forward, y up, z to the right, before the
// family's body shift. Any job's thread; nothing here is shared between jobs.
#pragma once

#include <array>
#include <vector>

#include "core/CarConfig.h"
#include "tools/gen/cars/CarMesh.h"

inline constexpr int k_CarShapeFamilies = k_BodyFamilyCount;

// The forward shift the game applies to every body part of a family; the
// wheels are not shifted, so the arches are cut where the hubs land after it.
inline constexpr std::array<float, k_CarShapeFamilies> k_CarBodyShiftX{
    -0.2852f, -0.2829f, -0.3565f, -0.1863f, -0.2898f, 0.0276f};

// Distance from the hub down to the floor in the garage pose (the wheels'
// contact height is this far below the body origin at wheel scale 1).
inline constexpr float k_CarHubHeight = -0.49f;
inline constexpr float k_CarGroundY = -0.98f;
inline constexpr float k_TyreRadius = 0.49f;  // the rim model's tyre at scale 1

struct CarShape {
  const char* style;
  bool openTop;              // a roadster: windscreen only, an open cockpit
  float front, rear;         // nose and tail
  float halfWidth;           // widest half-width of the lower body
  float bottom;              // underside height
  float noseTop, cowl, beltRear, deckTail;  // belt heights: nose, windscreen base, rear window base, tail
  float wsBase, wsTop;       // windscreen foot and head
  float roofRear, rwBase;    // rear window head and foot
  float roof, roofHalfWidth;
  float bPillar;             // centre of the pillar between the side windows
  float sideGlassRear;       // rear end of the side glass
  float flare;               // extra width over the wheels
  float noseRound, tailRound;
};

extern const std::array<CarShape, k_CarShapeFamilies> k_CarShapes;

// Where a family's wheels sit in its model frame, from the catalogue geometry.
struct CarWheelPlace {
  float frontX, rearX;         // hub x after undoing the body shift
  float frontHubY, rearHubY;   // hub heights in the garage pose
  float frontRadius, rearRadius;
  float frontTrackZ, rearTrackZ;
};
CarWheelPlace CarWheels(int family);

// Columns of the body lattice around the car: 0 the underside centre, up the
// right side to k_TopCentre on the roof line, down the left side back to 0.
inline constexpr int k_SectionHalf = 16;
inline constexpr int k_SectionColumns = 2 * k_SectionHalf;
// The half-section index of a lattice column (the left side mirrors the right).
inline int SectionIndex(int column) { return column <= k_SectionHalf ? column : k_SectionColumns - column; }
inline bool RightSide(int column) { return column < k_SectionHalf; }

// Half-section bands: [0, 2) underside, [2, 8) lower side, [8, 12) glasshouse
// side (8..10 glass, 11 rain rail), [12, 16) top (12 the outer edge, pillars).
inline constexpr int k_FirstSideCell = 2, k_FirstGlasshouseCell = 8, k_FirstTopCell = 12;

struct BodyLattice {
  std::vector<float> stations;  // x of each lattice row, rear first
  SurfaceGrid grid{0, 0, true};
  std::vector<GenVec> normals;
  float StationMid(int row) const { return 0.5f * (stations[row] + stations[row + 1]); }
};

// Profile curves of one family.
class CarProfile {
 public:
  explicit CarProfile(int family);
  int Family() const { return family_; }
  const CarShape& Shape() const { return shape_; }
  const CarWheelPlace& Wheels() const { return wheels_; }
  float HalfWidth(float x) const;
  float Bottom(float x) const;    // underside, raised over the wheels and at the ends
  float Belt(float x) const;      // where the side meets the deck or the glasshouse
  float DeckCentre(float x) const;
  float CabinTop(float x) const;  // glasshouse centre height, or below the deck where there is none
  float TopCentre(float x) const;
  float HoodFront() const { return shape_.front - shape_.noseRound; }
  float HoodRear() const { return shape_.wsBase + 0.06f; }
  float Arch(float x, float& centreX) const;  // arch radius when x is over a wheel, else 0
  // The half-section (17 points, underside centre to top centre) at x.
  std::array<GenVec, k_SectionHalf + 1> Section(float x) const;
  BodyLattice Lattice() const;

 private:
  float EndRounding(float x, float& endT) const;
  // Appends the stations after a up to b, adding more where the body bends.
  void AddBendStations(float a, float b, std::vector<float>& stations) const;
  int family_;
  CarShape shape_;
  CarWheelPlace wheels_;
};

// What a cell of the body lattice is.
enum class BodyCell { Body, Glass, Hood, Open };
BodyCell ClassifyBodyCell(const CarProfile& profile, const BodyLattice& lattice, int row, int column);

// Nearest hit of the ray with the triangles of a model; false when none.
bool RayHitModel(const Ms3dModelOut& model, GenVec origin, GenVec direction, GenVec& hit);
