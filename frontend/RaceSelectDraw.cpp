// The race selection widgets' drawing: the series grid with its locks and
// best places, the championship row with emblems and wins, and the track disc
// with the races' best places.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/CareerFile.h"
#include "core/FrameTimer.h"
#include "core/Gl.h"
#include "frontend/CareerRules.h"
#include "frontend/ListStepping.h"
#include "frontend/RaceSelect.h"
#include "frontend/RotaryMenu.h"
#include "frontend/ScreenFlow.h"
#include "frontend/UiDraw.h"
#include "render/Font.h"

namespace {

constexpr int k_RingTexture = 16;
constexpr int k_TileTexture = 18;
constexpr int k_EmblemTexture = 19;
constexpr int k_BadgeTexture = 26;
constexpr int k_DiscTexture = 58;
constexpr int k_PlateTexture = 59;
constexpr int k_EmblemPlateTexture = 60;
// The lock shares the plate texture with the championship plates: five cells of 0.166 end at 0.83,
// and the lock fills the strip after them.
constexpr float k_LockU0 = 0.833f, k_LockU1 = 0.9996f;
constexpr float k_PlateCellWidth = 0.166f;
constexpr float k_RingRed = 0.22f, k_RingGreen = 0.89f, k_RingBlue = 1.0f;

void BeginBlend() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The place badge of a best place 1..4 (4: not rated), a 40 x 40 square at the origin.
void DrawPlaceBadge(int32_t place) {
  BindUiTexture(k_BadgeTexture);
  // The four badges lie side by side, so place 3 takes u from 0.5 to 0.75. A place outside 1..4
  // would fall outside the cells.
  float u0 = 0.25f * static_cast<float>(place - 1);
  DrawCentredQuad(20, 20, u0, 0, u0 + 0.25f, 1);
}

void DrawLock(float halfWidth, float halfHeight) {
  BindUiTexture(k_PlateTexture);
  DrawCentredQuad(halfWidth, halfHeight, k_LockU0, 0, k_LockU1, 1);
}

// The callback is a plain function pointer, so the lambdas passed here can't capture; arg carries
// the one value they need, even a place number, which is cast back.
void DrawAt(float x, float y, void (*draw)(float), float arg) {
  glPushMatrix();
  glTranslatef(x, y, 0);
  draw(arg);
  glPopMatrix();
}

// The arrows of a race list, each turned by `turn` at its place.
void DrawListArrows(float px, float py, float nx, float ny, float turn) {
  // DrawRotaryArrow adds its own tilt of 15 degrees, so a turn of 93 shows as 108. It also
  // advances that arrow's alpha, so this belongs in a frame once.
  glPushMatrix();
  glTranslatef(px, py, 0);
  glRotatef(turn, 0, 0, 1);
  DrawRotaryArrow(false);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(nx, ny, 0);
  glRotatef(turn, 0, 0, 1);
  DrawRotaryArrow(true);
  glPopMatrix();
}

// Font 1 text in light blue, then again in white 2 right and 1.5 up.
void PrintOutlined(float x, float y, const char* text) {
  g_TextColor = 1;
  PrintFont1(x - 2.0f, y - 1.5f, "%s", text);
  g_TextColor = 2;
  PrintFont1(x, y, "%s", text);
}

// The text settings are globals that outlive the call, so a widget puts them back before other
// text is printed.
void ResetText() {
  g_TextPreRotation = 0;
  g_TextAlpha = 1;
  g_TextColor = 0;
}

// Dividing degrees by 28.64 gives twice the angle in radians. The label is 3 units up at a
// rotation of 45 and back at 0 for both 0 and 90, so it rests level between turns.
float LabelWobble() { return 3.0f * std::sin(g_ListRotation / 28.64f); }

// A cell of the emblem texture, 6 columns by 4 rows, and the shift that places its quad relative
// to the plate's centre.
struct EmblemCell {
  int column, row;
  float offsetX, offsetY;
};
constexpr EmblemCell k_Emblems[] = {
    {4, 3, 15, 15}, {0, 3, 0, -15}, {2, 2, -15, 15}, {1, 3, 15, -15}, {4, 1, 15, -15},
};
static_assert(std::size(k_Emblems) == k_ChampionshipCount);

void DrawChampionship(int32_t i, float shown) {
  // The signed angle from the reading position: 0 for the cursor item at rest, 90 more for each
  // item further on.
  float a = static_cast<float>(i - g_ListCursor) * 90.0f + g_ListRotation;
  // The scale falls from 1 at the cursor to 0.75 at 90 degrees and stays there for items further
  // off. q turns that into 0 to 1, and the fourth root makes the emblem and lock shrink a little
  // more than the plate: 0.75 gives 0.93 on top of the scale.
  float s = std::clamp(1.0f - 0.002777f * std::fabs(a), 0.75f, 1.0f);
  float q = 4.0f * (1.0f - s);
  float root = std::sqrt(std::sqrt(s));
  glPushMatrix();
  glTranslatef(100.0f + 150.0f * i + 0.075f * a, 175.0f + 68.0f * i + 0.031f * a, 0);
  glScalef(s, s, 1);

  glPushMatrix();
  glRotatef(-7.5f * g_UiClock, 0, 0, 1);
  // As q goes from 0 to 1 the ring blends from light blue to an even grey of 0.5, 0.5, 0.5,
  // marking the items that aren't chosen.
  glColor4f(k_RingRed + 0.28f * q, k_RingGreen - 0.39f * q, k_RingBlue - 0.5f * q, shown * s);
  BindUiTexture(k_RingTexture);
  // The half size is scaled again on top of glScalef, so a neighbour's ring shrinks with the
  // square: 170 becomes about 96.
  DrawCentredQuad(170 * s, 170 * s, 0, 0, 1, 1);
  glPopMatrix();

  glColor4f(1, 1, 1, shown);
  BindUiTexture(k_PlateTexture);
  float u0 = k_PlateCellWidth * static_cast<float>(i);
  glPushMatrix();
  glTranslatef(0, 100, 0);
  DrawCentredQuad(70, 35, u0, 0, u0 + k_PlateCellWidth, 1);
  glPopMatrix();

  BindUiTexture(k_EmblemPlateTexture);
  DrawCentredQuad(95, 95, 0, 0, 1, 1);

  const EmblemCell& emblem = k_Emblems[i];
  BindUiTexture(k_EmblemTexture);
  glPushMatrix();
  glTranslatef(emblem.offsetX, emblem.offsetY, 0);
  float e0 = emblem.column * 0.1666f, f0 = emblem.row * 0.25f;
  DrawCentredQuad(72 * root, 72 * root, e0, f0, e0 + 0.1666f, f0 + 0.25f);
  glPopMatrix();

  // The limit is the last open index, so champUnlocked 2 puts locks on items 3 and 4.
  if (i > g_Career.champUnlocked) {
    glPushMatrix();
    glTranslatef(50, 40, 0);
    DrawLock(50 * root, 25 * root);
    glPopMatrix();
  }
  glPopMatrix();
}

// Indexed by the wins so far, 0 to 4. Five wins would read past the end, so the winner text is
// chosen before this table is touched.
const char* const k_WinsForNext[k_ChampionshipRaceCount] = {
    "  5 wins for next", "  4 wins for next", "  3 wins for next", "  2 wins for next",
    "  1 win for next",
};

const char* const k_RaceNames[k_ChampionshipRaceCount] = {"1 RACE", "2 RACE", "3 RACE", "4 RACE",
                                                          "5 RACE"};

// The badge spots on the track disc for races 1..5: a pentagon of radius 125.
constexpr float k_DiscSpots[k_ChampionshipRaceCount][2] = {
    {0, 125}, {118.88f, 38.75f}, {73.47f, -101.12f}, {-73.47f, -101.12f}, {-118.88f, 38.75f},
};

}  // namespace

void RaceSeriesGrid() {
  // The input runs first, so the tiles, ring and badges below already show this frame's choice.
  UpdateRaceSeriesGrid(g_FrameTicks.load(std::memory_order_relaxed));
  BeginBlend();
  float shown = 1.0f - g_UiTransition;
  for (int32_t r = 0; r < k_SeriesCount; ++r) {
    float rowAlpha = r == g_MenuRow ? shown : 0.35f * shown;
    float y = 420.0f - 135.0f * r;
    for (int32_t c = 0; c < k_SeriesRaceCount; ++c) {
      float x = 95.0f + 110.0f * c;
      glColor4f(1, 1, 1, 0.85f * rowAlpha);
      BindUiTexture(k_TileTexture);
      DrawAt(x, y, [](float) { DrawCentredQuad(50, 50, 0, 0, 1, 1); }, 0);
      if (r == g_MenuRow && c == g_MenuCol) {
        glColor4f(k_RingRed, k_RingGreen, k_RingBlue, g_UiAlpha);
        BindUiTexture(k_RingTexture);
        DrawAt(x + 5.0f, y, [](float turn) {
          glRotatef(turn, 0, 0, 1);
          DrawCentredQuad(100, 100, 0, 0, 1, 1);
        }, -7.5f * g_UiClock);
      }
      glColor4f(1, 1, 1, rowAlpha);
      // Best places are stored series by series, four to a series: row 2, column 1 reads entry 9.
      DrawAt(x - 25.0f, y + 10.0f, [](float place) { DrawPlaceBadge(static_cast<int32_t>(place)); },
             static_cast<float>(g_Career.seriesBestPlace[k_SeriesRaceCount * r + c]));
      // Races count from 1 in the lock rule, columns from 0.
      if (SeriesRaceLocked(g_Career, r, c + 1)) DrawAt(x + 25.0f, y + 10.0f, [](float) { DrawLock(40, 20); }, 0);
    }
  }
  glDisable(GL_BLEND);
  g_TextColor = 0;
  g_TextAlpha = 1;
}

void ChampionshipSelect(int32_t count) {
  UpdateChampionshipSelect(count, g_FrameTicks.load(std::memory_order_relaxed));
  float shown = 1.0f - g_UiTransition;
  float w = LabelWobble();
  BeginBlend();
  for (int32_t i = 0; i < k_ChampionshipCount; ++i) DrawChampionship(i, shown);
  DrawListArrows(80, 340, 400, 470, 93);

  int32_t wins = ChampionshipWins(g_Career.championship);
  // The arrows end with blending switched off, so it has to be turned on again for the badge.
  BeginBlend();
  glColor4f(1, 1, 1, shown);
  DrawAt(525, 190 + w, [](float) { DrawPlaceBadge(1); }, 0);

  g_TextAlpha = shown;
  g_TextPreRotation = 3;
  g_TextColor = 2;
  PrintFont2(15, 530, "CHAMPIONSHIP");
  g_TextColor = 0;
  PrintFont2(520, 125 + w, "%2i/5", wins);
  bool won = wins >= k_ChampionshipRaceCount;
  PrintOutlined(475, 125 + w, won ? "    Championship" : k_WinsForNext[wins]);
  PrintOutlined(475, 105 + w, won ? "        winner!" : "    championship!");
  ResetText();
  glDisable(GL_BLEND);
}

void TrackSelect(int32_t count) {
  UpdateTrackSelect(count, g_FrameTicks.load(std::memory_order_relaxed));
  float shown = 1.0f - g_UiTransition;
  float w = LabelWobble();
  // One list step of 90 degrees turns the disc by 72, a fifth of a circle. With the cursor at 1
  // and no rotation left, the disc stands at 72 and race 2 has come to the top.
  float turn = 0.8f * (static_cast<float>(g_ListCursor) * 90.0f - g_ListRotation);
  int32_t championship = std::clamp(g_Career.championship, 0, k_ChampionshipCount - 1);
  const int32_t* places = &g_Career.champBestPlace[k_ChampionshipRaceCount * championship];

  BeginBlend();
  glColor4f(1, 1, 1, shown);
  glPushMatrix();
  glTranslatef(180, 215, 0);
  glRotatef(turn, 0, 0, 1);
  BindUiTexture(k_DiscTexture);
  DrawCentredQuad(130, 130, 0, 0, 1, 1);
  for (int race = 0; race < k_ChampionshipRaceCount; ++race) {
    glPushMatrix();
    glTranslatef(k_DiscSpots[race][0], k_DiscSpots[race][1], 0);
    // Undoing the disc's turn at the spot keeps the badge upright while it travels round.
    glRotatef(-turn, 0, 0, 1);
    DrawPlaceBadge(places[race]);
    glPopMatrix();
  }
  glPopMatrix();
  DrawListArrows(100, 442, 260, 450, 77.5f);
  glDisable(GL_BLEND);

  // The cursor indexes two five-entry tables below, so it is held within 0..4.
  int32_t race = std::clamp(g_ListCursor, 0, k_ChampionshipRaceCount - 1);
  g_TextAlpha = shown;
  g_TextPreRotation = 3;
  g_TextColor = 2;
  PrintFont2(15, 530, "SELECT TRACK");
  g_TextColor = 1;
  PrintFont2(118, 403 + w, "%s", k_RaceNames[race]);
  char place[24];
  if (places[race] < 4)
    std::snprintf(place, sizeof place, "%2i Place", places[race]);
  else
    std::snprintf(place, sizeof place, "Not Rated");
  PrintOutlined(160, 390 + w, place);
  ResetText();
}
