// Segmented rings against their geometry, worked out here from the plan and not from the code's
// own steps; against figures that segmenting's primers publish; a leaning ring against the
// tapered form's settings and cut list; ring files and profiles as they read or are refused; and
// the templates read back from their SVG at true size.
//
// The plan of a flat ring of N segments, seen from above: each segment spans h = 180 / N degrees
// either side of its middle, its ends on the rays from the centre through the ring's corners.
// The turned outside, a circle of diameter D, must lie inside the ring's outside with the
// allowance A to spare; the outside is a polygon whose nearest points to the centre are the
// middles of its flats, so its flats stand at R = D / 2 + A. The long edge is the flat between
// the two rays: 2 R tan(h). The turned inside, diameter d, must lie outside the ring's inside
// with A to spare; the inside's farthest points from the centre are its corners, so they lie at
// r = d / 2 - A, on the rays, and the short edge joins them: 2 r sin(h). The inside's flats
// stand at r cos(h), so the strip is R - r cos(h) wide: a segment's two parallel edges that far
// apart, its ends each running (long - short) / 2 = w tan(h) across.
//
// The strip: the segments are cut alternately from one strip, turned over after each cut, so
// that one cut makes the ends of two, each cut square to its kerf K. Along the strip's middle
// each segment takes its mean length (long + short) / 2 and each kerf K / cos(h); the strip's
// two ends reach past its middle by half the run of an end, w tan(h) / 2 each. So N segments
// take N (long + short) / 2 + (N - 1) K / cos(h) + w tan(h).
#include "saw/rings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "front/rings.h"
#include "saw/corner.h"
#include "saw/cut_list.h"

namespace {

constexpr double pi = 3.14159265358979323846;

double tan_deg(double d) { return std::tan(d * pi / 180); }
double sin_deg(double d) { return std::sin(d * pi / 180); }
double cos_deg(double d) { return std::cos(d * pi / 180); }

ring_measures flat(int n, double outer, double inner, double thickness, double allowance,
                   double kerf) {
  return {n, outer, inner, thickness, allowance, kerf, 0};
}

struct plan_figures {
  double long_edge, short_edge, width, strip;
};

/// The plan's figures as the comment above derives them.
plan_figures geometry(const ring_measures& m) {
  const double h = 180.0 / m.segments;
  const double R = m.outer / 2 + m.allowance;
  const double r = m.inner > 0 ? m.inner / 2 - m.allowance : 0;
  const double long_edge = 2 * R * tan_deg(h), short_edge = 2 * r * sin_deg(h);
  const double width = R - r * cos_deg(h);
  const double strip = m.segments * (long_edge + short_edge) / 2 +
                       (m.segments - 1) * m.kerf / cos_deg(h) + width * tan_deg(h);
  return {long_edge, short_edge, width, strip};
}

TEST(Rings, FlatRingIsItsPlan) {
  const ring_measures rings[] = {
      flat(12, 150, 100, 19, 3, 3),
      flat(3, 300, 40, 25, 5, 3.2),  // the fewest segments: triangles' corners far out
      flat(8, 4, 2.5, 0.75, 0.125, 0.125),
      flat(24, 400, 380, 12, 2, 2.4),  // a thin wall of many segments
      flat(200, 1000, 950, 10, 1, 0),  // the most segments, no kerf
      flat(16, 120, 0, 19, 3, 3),      // a disc of wedges: no short edge
      flat(10, 50, 6.01, 10, 3, 1),    // an inside just past twice the allowance
  };
  for (const ring_measures& m : rings) {
    ASSERT_EQ(ring_fault_of(m), ring_fault::none) << m.segments;
    const ring_cut c = ring_cut_for(m);
    const plan_figures g = geometry(m);
    const double h = 180.0 / m.segments;
    EXPECT_TRUE(c.flat);
    EXPECT_DOUBLE_EQ(c.miter, h);
    EXPECT_EQ(c.blade_tilt, 0);
    EXPECT_NEAR(c.outer_length, g.long_edge, 1e-9 * m.outer) << m.segments;
    EXPECT_NEAR(c.inner_length, g.short_edge, 1e-9 * m.outer) << m.segments;
    EXPECT_NEAR(c.strip_width, g.width, 1e-9 * m.outer) << m.segments;
    EXPECT_EQ(c.strip_thickness, m.thickness);
    EXPECT_NEAR(c.strip_length, g.strip, 1e-9 * g.strip) << m.segments;
    EXPECT_NEAR(c.outer_flats, m.outer + 2 * m.allowance, 1e-12 * m.outer);
    EXPECT_NEAR(c.outer_corners, (m.outer + 2 * m.allowance) / cos_deg(h), 1e-9 * m.outer);
    EXPECT_NEAR(c.inner_corners, m.inner > 0 ? m.inner - 2 * m.allowance : 0, 1e-9 * m.outer);
    EXPECT_DOUBLE_EQ(c.stagger, h);
    // The face on the saw is the plan's trapezoid; a strip of k segments holds k of them.
    EXPECT_NEAR(c.face_short, g.short_edge, 1e-9 * m.outer);
    EXPECT_NEAR(c.face_width, g.width, 1e-9 * m.outer);
    EXPECT_NEAR(strip_for(c, m.segments), c.strip_length, 1e-9 * g.strip);
    EXPECT_NEAR(strip_for(c, 1), g.long_edge, 1e-9 * m.outer);
  }
}

// Published figures, each with the conventions of its source.
TEST(Rings, PublishedFigures) {
  // A segmented-ring table's row, used for a travel mug: "8 segments, 1-23/32 long, for 4.5 in
  // rings", its diameter "point to point", across the assembled ring's corners, and no allowance
  // (the turned diameter is the table's own smaller column). Across the corners 4.5 in is
  // across the flats 4.5 cos(22.5) = 4.1575 in: the outside asked for with no allowance.
  const ring_cut mug = ring_cut_for(flat(8, 4.5 * cos_deg(22.5), 3, 0.75, 0, 0.125));
  EXPECT_NEAR(mug.outer_corners, 4.5, 1e-12);
  EXPECT_EQ(std::lround(mug.outer_length * 64), 64 + 46);  // 1-23/32
  EXPECT_DOUBLE_EQ(mug.miter, 22.5);

  // The American Association of Woodturners' "Segmenting 101": 12 segments, 6 in OD measured to
  // the flats, 4 in ID to the inner corners, no allowance: w = 1.068, l = 1.608, l' = 1.035 (its
  // board length, 17.307, takes a kerf for each segment where a strip has one between each two,
  // and nothing for the strip's slanted ends, and is not held here).
  const ring_cut primer = ring_cut_for(flat(12, 6, 4, 0.75, 0, 0.125));
  EXPECT_NEAR(primer.strip_width, 1.068, 5e-4);
  EXPECT_NEAR(primer.outer_length, 1.608, 5e-4);
  EXPECT_NEAR(primer.inner_length, 1.035, 5e-4);
  EXPECT_DOUBLE_EQ(primer.miter, 15);

  // Bob Grinstead's design notes: a 4 in radius ring of 18 segments, "angle = 180/18 = 10
  // degrees", length ((4 x 2 x 3.14) / 18) x 1.024 = 1.429 in: the arc of the turned outside
  // with a fudge factor of 2.4 % for the turning. The flat at a radius of 4 in, 2 x 4 tan(10),
  // lies between the bare arc and his figure: longer than the arc (a chord of the circle beyond
  // it), within his 2.4 %.
  const ring_cut notes = ring_cut_for(flat(18, 8, 6, 0.75, 0, 0.125));
  EXPECT_DOUBLE_EQ(notes.miter, 10);
  EXPECT_GT(notes.outer_length, 2 * 4 * 3.14 / 18);
  EXPECT_LT(notes.outer_length, 1.429);
}

// A leaning ring is a tapered form of N sides at a slope of 90 - tilt: the settings of
// sawangles and sawcorner for that form, its boards the cut list's.
TEST(Rings, LeaningRingIsTheTaperedForm) {
  const ring_measures rings[] = {
      {12, 150, 100, 19, 3, 3, 20},
      {8, 6, 4, 0.75, 0.125, 0.125, 45},
      {6, 300, 200, 25, 5, 3, 10},
      {24, 250, 230, 10, 2, 2, 30},
  };
  for (const ring_measures& m : rings) {
    ASSERT_EQ(ring_fault_of(m), ring_fault::none) << m.tilt;
    const ring_cut c = ring_cut_for(m);
    const double slope = 90 - m.tilt, h = 180.0 / m.segments;
    const saw_settings s = saw_angles(static_cast<std::int16_t>(m.segments), slope);
    EXPECT_FALSE(c.flat);
    EXPECT_NEAR(c.miter, 90 - s.miter_gauge, 1e-12);
    EXPECT_EQ(c.blade_tilt, s.mitered_tilt);
    const corner_cuts k = corner_angles({180 - 2 * h, {slope, slope}, {1, 1}});
    EXPECT_NEAR(c.miter, 90 - k.mitered.board[0].miter_gauge, 1e-9);
    EXPECT_NEAR(c.blade_tilt, k.mitered.board[0].tilt, 1e-9);
    // Its wall, level: from the outside's flats at the top (R = D / 2 + A, the widest) to the
    // inside's flats there, whose corners lie at the turned inside's radius there less A; the
    // inside's corners move out 1 / cos(h) faster than its flats, so they keep A at the top.
    const double run = m.thickness * tan_deg(m.tilt);
    const double R = m.outer / 2 + m.allowance;
    const double inside_top = (m.inner / 2 - m.allowance + run) * cos_deg(h);
    const double wall = R - inside_top;
    const cut_list boards =
        cut_list_for({static_cast<std::int16_t>(m.segments),
                      slope,
                      {m.thickness, 2 * (R - run), wall * cos_deg(m.tilt), m.kerf}});
    EXPECT_NEAR(c.outer_length, boards.mitered.top_edge, 1e-12 * m.outer);
    EXPECT_NEAR(c.outer_length, 2 * R * tan_deg(h), 1e-9 * m.outer);
    EXPECT_NEAR(c.inner_length, 2 * (inside_top - run) * tan_deg(h), 1e-9 * m.outer);
    EXPECT_NEAR(c.strip_length, boards.mitered.plank_length, 1e-12 * c.strip_length);
    EXPECT_NEAR(c.strip_width, boards.blank_width, 1e-12 * m.outer);
    EXPECT_NEAR(c.strip_thickness, wall * cos_deg(m.tilt), 1e-12 * m.outer);
    EXPECT_NEAR(c.face_width, boards.slope_width, 1e-12 * m.outer);
    // Leaning in: the same ring the other way up.
    ring_measures in = m;
    in.tilt = -m.tilt;
    const ring_cut other = ring_cut_for(in);
    EXPECT_EQ(other.outer_length, c.outer_length);
    EXPECT_EQ(other.strip_length, c.strip_length);
    EXPECT_EQ(other.miter, c.miter);
  }
}

// A lean that all but vanishes is the flat ring: its sizes, and its settings, with the strip
// lying on its face rather than on its edge, are the flat ring's.
TEST(Rings, LeanOfNothingIsTheFlatRing) {
  for (const int n : {3, 8, 12, 36}) {
    const ring_measures m = flat(n, 150, 100, 19, 3, 3);
    ring_measures leaning = m;
    leaning.tilt = 1e-9;
    const ring_cut f = ring_cut_for(m), l = ring_cut_for(leaning);
    EXPECT_NEAR(l.outer_length, f.outer_length, 1e-9);
    EXPECT_NEAR(l.inner_length, f.inner_length, 1e-9);
    EXPECT_NEAR(l.strip_length, f.strip_length, 1e-9);
    // The plank is the strip seen on its edge: as wide as the strip is thick, and so on.
    EXPECT_NEAR(l.strip_width, f.strip_thickness, 1e-9);
    EXPECT_NEAR(l.strip_thickness, f.strip_width, 1e-9);
    const gauge_and_tilt face_down = on_edge(90 - l.miter, l.blade_tilt);
    EXPECT_NEAR(90 - face_down.miter_gauge, f.miter, 1e-6) << n;
    EXPECT_NEAR(face_down.tilt, f.blade_tilt, 1e-6) << n;
  }
}

TEST(Rings, FaultsInTheirOrder) {
  const struct {
    ring_measures m;
    ring_fault fault;
  } cases[] = {
      {flat(2, 150, 100, 19, 3, 3), ring_fault::segments},
      {flat(201, 150, 100, 19, 3, 3), ring_fault::segments},
      {flat(0, 150, 200, 19, 3, 3), ring_fault::segments},  // counted before the rest
      {flat(12, 150, 150, 19, 3, 3), ring_fault::no_wall},
      {flat(12, 150, 160, 19, 0, 3), ring_fault::no_wall},  // inner corners past outer flats
      {flat(12, 150, 6, 19, 3, 3), ring_fault::no_inner_edge},
      {{12, 150, 0, 19, 3, 3, 10}, ring_fault::tilted_disc},
      {{12, 150, 100, 19, 3, 3, 89.5}, ring_fault::leans_too_far},
      {flat(12, 150, 6.001, 19, 3, 3), ring_fault::none},
      {flat(12, 150, 0, 19, 3, 3), ring_fault::none},
  };
  for (const auto& [m, fault] : cases)
    EXPECT_EQ(ring_fault_of(m), fault) << m.segments << " " << m.inner << " " << m.tilt;
  // The steepest lean that leaves an inside: just below it, one; just above, none.
  ring_measures m{12, 150, 100, 19, 3, 3, 0};
  const double steepest = steepest_tilt(m);
  m.tilt = steepest - 1e-6;
  EXPECT_EQ(ring_fault_of(m), ring_fault::none) << steepest;
  m.tilt = steepest + 1e-6;
  EXPECT_EQ(ring_fault_of(m), ring_fault::leans_too_far);
}

outline outline_of(std::initializer_list<std::pair<double, double>> points) {
  outline o{};
  for (const auto& [h, d] : points) {
    o.height[o.count] = h;
    o.diameter[o.count++] = d;
  }
  return o;
}

TEST(Rings, ProfileOutlines) {
  // A waist, then a step out at 3 (a shoulder): the largest and smallest over each span.
  const outline o = outline_of({{0, 100}, {2, 80}, {3, 80}, {3, 120}, {5, 110}});
  EXPECT_DOUBLE_EQ(diameter_over(o, 0, 1, true), 100);
  EXPECT_DOUBLE_EQ(diameter_over(o, 0, 1, false), 90);
  EXPECT_DOUBLE_EQ(diameter_over(o, 1.5, 2.5, false), 80);
  EXPECT_DOUBLE_EQ(diameter_over(o, 2.5, 3, true), 120);  // the step stands at its height
  EXPECT_DOUBLE_EQ(diameter_over(o, 4, 5, true), 115);
  EXPECT_TRUE(std::isnan(inside_meets_outside(o, outline_of({{0, 60}, {5, 70}}))));
  // Within between the points, it reaches the outside at the waist's point.
  EXPECT_DOUBLE_EQ(inside_meets_outside(o, outline_of({{0, 60}, {2, 80}, {5, 90}})), 2);
  EXPECT_DOUBLE_EQ(inside_meets_outside(o, outline_of({{0, 100}, {5, 60}})), 0);
  EXPECT_EQ(rings_between(0, 3, 0.75), 4);
  EXPECT_EQ(rings_between(0, 3.1, 0.75), 5);           // the last ring thinner
  EXPECT_EQ(rings_between(0, 2.2500000001, 0.75), 3);  // the rounding of the heights
  EXPECT_EQ(rings_between(0, 1e300, 1), 1'000'000);
}

// ---- Ring files and profiles, read by the front ----

rings_entries defaults(const char* units = "mm") {
  entries given{};
  given.list[given.count++] = {"units", units, false};
  rings_entries e{};
  refusals why{};
  EXPECT_TRUE(read_rings(given, e, why));
  return e;
}

struct file_result {
  bool read;
  int status;
  std::string line;
};

file_result read_file(const std::string& text, const char* units = "mm") {
  static vessel v;
  vessel_refusal why{};
  const bool read = read_ring_text(text.data(), text.size(), "t.rings", defaults(units), v, why) &&
                    work_out_vessel(v, why);
  return {read, read ? 0 : why.status, why.text};
}

TEST(RingFile, RefusalsNameTheLineAndTheStatus) {
  const struct {
    const char* text;
    int status;
    const char* line;
  } cases[] = {
      {"# nothing\n\n", 2,
       "t.rings: no rings; a ring file holds a line for each ring: segments, "
       "outer, inner, thickness, and a wood and a tilt where the ring has them"},
      {"12, 150, 100\n", 2,
       "t.rings:1: 3 values; a ring's line holds segments, outer, inner, "
       "thickness, and a wood and a tilt where the ring has them"},
      {"12, 150, 100, 19\n12, 150, x, 19\n", 2,
       "t.rings:2: Inside diameter: 'x' is not a length; write a length in millimetres, such as "
       "100"},
      {"12, 150, 100, 1/2\n", 2,
       "t.rings:1: Ring thickness: '1/2' is not a length in mm; write 0.5"},
      {"12, 150, 100, 19, , 90\n", 2, "t.rings:1: Tilt: above -90 and below 90, not 90"},
      {"units in\nunits mm\n", 2, "t.rings:2: a second units line; the first is on line 1"},
      {"12, 150, 100, 19\noutside 0, 100\n", 2,
       "t.rings:2: a profile's line in a ring file; a file holds a line for each ring or a "
       "profile, not both"},
      {"colour red\n", 2,
       "t.rings:1: 'colour' begins no line of a ring file; a ring's line holds segments, outer, "
       "inner, thickness, and a wood and a tilt where the ring has them, a profile's lines begin "
       "units, segments, thickness, wood, outside or inside"},
      {"12, 150, 100, 19, wal\"nut\n", 2,
       "t.rings:1: Wood: 'wal\"nut' has a quote in it; write the name without"},
      {"12, 150, 100, 19\n12, 150, 100, 19\n2, 150, 100, 19\n", 1,
       "t.rings:3: Ring 3: 2 segments make no ring; give it 3 to 200"},
      {"12, 100, 150, 19\n", 1,
       "t.rings:1: Ring 1: the inside, 150 mm, is not below the outside, 100 mm, so that its "
       "inner corners would lie past its outer flats; make the inside smaller"},
      {"12, 150, 100, 19, maple/walnut/ash/oak/elm\n", 1,
       "t.rings:1: Ring 1: 5 woods in turn do not go evenly round 12 segments; name 1, 2, 3, 4, "
       "6 or 12"},
      {"12, 150, 100, 19, , 89.5\n", 1,
       "t.rings:1: Ring 1: leaning 89.5 deg over its thickness of 19 mm, the wall leaves its "
       "narrow end no inside; lean it less than 89.18 deg, or make the ring thinner"},
      {"units in\n12, 6, 4, 3/4\n", 2,
       "t.rings:1: its lengths are in inches, and millimetres were asked for; ask for in or for "
       "none"},
      // A profile.
      {"segments 12\noutside 0, 100\noutside 50, 120\ninside 0, 80\ninside 50, 100\n", 2,
       "t.rings: a profile needs its thickness line: thickness T, every ring's"},
      {"segments 12\nthickness 19\noutside 0, 100\noutside 50, 120\ninside 10, 80\n"
       "inside 50, 100\n",
       2,
       "t.rings:5: the inside begins at 10 mm, the outside at 0 mm; a profile's outlines begin "
       "at one height (glue a solid base under the rings)"},
      {"segments 12\nthickness 19\noutside 0, 100\noutside 50, 120\ninside 0, 80\n"
       "inside 30, 115\ninside 50, 100\n",
       1,
       "t.rings:6: at 30 mm high the inside, 115 mm, reaches the outside, 112 mm; draw the inside "
       "within the outside"},
      {"segments 12\nthickness 19\noutside 0, 100\noutside 50, 120\noutside 40, 120\n", 2,
       "t.rings:5: the outside goes down from 50 to 40 mm; give its points from the foot up"},
      {"segments 12\nthickness 19\noutside 0, 100\noutside 38, 120\ninside 0, 5\n"
       "inside 38, 100\n",
       1,
       "t.rings: Ring 1, 0 to 19 mm high: the inside, 5 mm, less the allowance of 3 mm each side "
       "leaves the segments no inner edge; make the inside above 6 mm, or 0 for a disc of "
       "wedges"},
  };
  for (const auto& c : cases) {
    const file_result r = read_file(c.text);
    EXPECT_FALSE(r.read) << c.text;
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
  }
}

TEST(RingFile, RingsAndProfileRead) {
  static vessel v;
  vessel_refusal why{};
  // Comments, blanks, CR LF line ends, unit marks and fractions, a feature ring.
  const std::string rings =
      "# a bowl\r\nunits in\r\n\r\n12, 4, 0, 3/4, walnut   # the foot\r\n"
      "16, 6 in, 4-3/4\", 0.75, walnut / maple, 0\r\n12,6.5,5.5,3/4,,20";
  ASSERT_TRUE(read_ring_text(rings.data(), rings.size(), "b.rings", defaults("in"), v, why))
      << why.text;
  ASSERT_TRUE(work_out_vessel(v, why)) << why.text;
  ASSERT_EQ(v.ring_count, 3);
  EXPECT_EQ(v.rings[1].line, 5u);
  EXPECT_EQ(v.rings[1].measures.inner, 4.75);
  EXPECT_EQ(v.rings[2].measures.tilt, 20);
  EXPECT_EQ(v.rings[2].bottom, 1.5);
  EXPECT_STREQ(ring_woods(v, 1).text, "walnut/maple");
  EXPECT_EQ(v.rings[0].measures.allowance, 0.125);  // the inch default
  // Strips: walnut's 12 wedges and 8 of the feature ring's, maple's 8 and the last ring's
  // (no wood named) apart.
  static vessel_totals totals;
  totals_of(v, totals);
  ASSERT_EQ(totals.count, 3);
  const ring_cut& feature = v.rings[1].cut;
  EXPECT_NEAR(totals.list[0].length, v.rings[0].cut.strip_length + strip_for(feature, 8), 1e-12);
  EXPECT_NEAR(totals.list[1].length, strip_for(feature, 8), 1e-12);
  EXPECT_EQ(totals.list[2].wood, -1);

  // A profile: rings of 19 from the foot, the last one thinner; each ring's outer the outside's
  // largest over its height, its inner the inside's smallest.
  const std::string profile =
      "segments 12\nthickness 19\nwood cherry\noutside 0, 100\noutside 50, 150\n"
      "inside 0, 0\ninside 10, 60\ninside 50, 130\n";
  ASSERT_TRUE(read_ring_text(profile.data(), profile.size(), "b.profile", defaults(), v, why))
      << why.text;
  ASSERT_TRUE(work_out_vessel(v, why)) << why.text;
  ASSERT_EQ(v.ring_count, 3);
  EXPECT_DOUBLE_EQ(v.rings[0].measures.outer, 119);
  EXPECT_DOUBLE_EQ(v.rings[0].measures.inner, 0);
  EXPECT_DOUBLE_EQ(v.rings[1].measures.outer, 138);
  EXPECT_DOUBLE_EQ(v.rings[1].measures.inner, 60 + 70.0 * 9 / 40);
  EXPECT_DOUBLE_EQ(v.rings[2].measures.thickness, 12);
  EXPECT_STREQ(ring_woods(v, 2).text, "cherry");
}

// ---- The templates, read back from their SVG ----

struct point {
  double x, y;
};

double distance(point a, point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string templates_page(const vessel& v, int page) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  write_svg_templates(out, v, page);
  std::fclose(out);
  std::string svg(text, size);
  std::free(text);
  return svg;
}

double attribute(const std::string& element, const char* name) {
  std::smatch m;
  const std::regex pattern(std::string(" ") + name + "=\"([-0-9.]+)\"");
  EXPECT_TRUE(std::regex_search(element, m, pattern)) << name << " in " << element;
  return std::stod(m[1]);
}

TEST(Templates, SegmentsAndRulerAtTrueSize) {
  for (const char* units : {"mm", "in"}) {
    static vessel v;
    vessel_refusal why{};
    // A flat ring, a leaning one and a disc of wedges, by the unit's lengths.
    const bool inches = std::strcmp(units, "in") == 0;
    const std::string text = inches ? "12, 6, 4, 3/4\n8, 5, 3, 1, , 30\n16, 4, 0, 3/4\n"
                                    : "12, 150, 100, 19\n8, 120, 80, 25, , 30\n16, 100, 0, 19\n";
    ASSERT_TRUE(read_ring_text(text.data(), text.size(), "t.rings", defaults(units), v, why));
    ASSERT_TRUE(work_out_vessel(v, why)) << why.text;
    message none{};
    ASSERT_EQ(template_pages(v, none), 1);
    const std::string svg = templates_page(v, 1);
    const double mm = inches ? 25.4 : 1;

    // The ruler: 100 mm, or 4 in.
    std::smatch ruler;
    ASSERT_TRUE(std::regex_search(svg, ruler, std::regex("<line class=\"ruler\"[^>]*>")));
    const std::string line = ruler[0];
    EXPECT_NEAR(attribute(line, "x2") - attribute(line, "x1"), inches ? 101.6 : 100, 0.1);
    EXPECT_EQ(attribute(line, "y2"), attribute(line, "y1"));
    EXPECT_NE(svg.find("viewBox=\"0 0 210 279\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"210mm\" height=\"279mm\""), std::string::npos);

    const std::regex polygon("<polygon class=\"segment\" data-ring=\"(\\d+)\" points=\"([^\"]+)\"");
    int seen = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon);
         it != std::sregex_iterator(); ++it, ++seen) {
      const int ring = std::stoi((*it)[1]) - 1;
      std::vector<point> p;
      std::string points = (*it)[2];
      for (char& c : points) c = c == ',' ? ' ' : c;
      std::istringstream in(points);
      for (point q; in >> q.x >> q.y;) p.push_back(q);
      ASSERT_EQ(p.size(), 4u);
      // The face as the plan (a flat ring) or the tapered form (a leaning one) has it.
      const ring_measures& m = v.rings[ring].measures;
      double long_edge, short_edge, width;
      if (m.tilt == 0) {
        const plan_figures g = geometry(m);
        long_edge = g.long_edge, short_edge = g.short_edge, width = g.width;
      } else {
        const cut_list& c = v.rings[ring].cut.boards;
        long_edge = c.mitered.top_edge, short_edge = c.mitered.bottom_edge, width = c.slope_width;
      }
      EXPECT_NEAR(distance(p[0], p[1]), long_edge * mm, 0.1) << units << ring;
      EXPECT_NEAR(distance(p[2], p[3]), short_edge * mm, 0.1) << units << ring;
      const double slant = std::hypot((long_edge - short_edge) / 2, width) * mm;
      EXPECT_NEAR(distance(p[1], p[2]), slant, 0.1) << units << ring;
      EXPECT_NEAR(distance(p[3], p[0]), slant, 0.1) << units << ring;
      EXPECT_NEAR(p[2].y - p[1].y, width * mm, 0.1) << units << ring;  // the edges level
      EXPECT_EQ(p[0].y, p[1].y);
      for (const point& q : p) {
        EXPECT_GE(q.x, 10 - 1e-9);
        EXPECT_LE(q.x, 200 + 1e-9);
      }
    }
    EXPECT_EQ(seen, 3) << units;
  }
}

TEST(Templates, ManyRingsTakeMorePagesEachOnce) {
  static vessel v;
  vessel_refusal why{};
  std::string text;
  for (int i = 0; i < 40; ++i) text += "12, " + std::to_string(150 + 5 * i) + ", 100, 19\n";
  ASSERT_TRUE(read_ring_text(text.data(), text.size(), "t.rings", defaults(), v, why));
  ASSERT_TRUE(work_out_vessel(v, why));
  message none{};
  const int pages = template_pages(v, none);
  ASSERT_GT(pages, 1);
  std::vector<int> times(40);
  for (int page = 1; page <= pages; ++page) {
    const std::string svg = templates_page(v, page);
    const std::regex ring("data-ring=\"(\\d+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ring); it != std::sregex_iterator();
         ++it)
      ++times[std::stoi((*it)[1]) - 1];
    EXPECT_NE(svg.find("Page " + std::to_string(page) + " of " + std::to_string(pages)),
              std::string::npos);
  }
  for (int i = 0; i < 40; ++i) EXPECT_EQ(times[i], 1) << i;
  // A segment longer than a page: refused, with its size.
  const std::string large = "6, 600, 500, 19\n";
  ASSERT_TRUE(read_ring_text(large.data(), large.size(), "t.rings", defaults(), v, why));
  ASSERT_TRUE(work_out_vessel(v, why));
  message refused{};
  EXPECT_EQ(template_pages(v, refused), 0);
  EXPECT_STREQ(refused.text,
               "Ring 1's segment, 349.874 mm across, is larger than a template page holds at true "
               "size (190 by 221 mm); mark it from its lengths");
}

}  // namespace
