/*
 * Draws the coin target and the earnings per level as a standalone SVG, either one line per
 * campaign or a mean line with a band per pace. A first pass over the data finds the range of
 * levels and the highest value, which give one frame that turns levels and coins into pixels.
 * Axes, lines and bands share that frame, so the pass has to take in the highest value drawn
 * later. Order matters when writing: a later element covers an earlier one.
 */
#include "sim/chart_writer.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace game::sim {

namespace {

constexpr double kWidth = 960, kHeight = 540;
// The margins leave a plot of 730 by 430 pixels; the wide right one holds the legend.
constexpr double kLeft = 70, kRight = 160, kTop = 50, kBottom = 60;
// Used in turn by index modulo four, so a fifth line has the first one's colour again.
constexpr std::array<const char*, 4> kEarnedColours{"#1f77b4", "#2ca02c", "#9467bd", "#8c564b"};
constexpr const char* kTargetColour = "#d62728";

struct Frame {
  int first_level = 1, last_level = 1;
  int top_value = 1;

  double x(int level) const {
    // At least 1, so a single level does not divide by zero and lands on the left edge. With
    // levels 1 to 11, level 6 is at 70 + 730 * 5 / 10 = 435.
    const int span = std::max(1, last_level - first_level);
    return kLeft + (kWidth - kLeft - kRight) * (level - first_level) / span;
  }
  // SVG's y grows downwards: value 0 is at 480 and `top_value` at 50. `top_value` must not be 0,
  // which Extent::frame() sees to.
  double y(double value) const { return kHeight - kBottom - (kHeight - kTop - kBottom) * value / top_value; }
};

// A round step for the value axis: 1, 2 or 5 times a power of ten, about five ticks.
int tick_step(int top) {
  int step = 1;
  // The divisions drop the remainder. For 730 the steps 1 to 100 all leave more than 6, then 730 /
  // 200 = 3 returns 200.
  while (top / step > 6) {
    if (top / (step * 2) <= 6) return step * 2;
    if (top / (step * 5) <= 6) return step * 5;
    step *= 10;
  }
  return step;
}

// Grows to take in one level's values.
struct Extent {
  Frame f;
  bool any = false;
  int top = 0;
  void take(int level, int value) {
    // The first level replaces the default of 1; taking the minimum with that default would start
    // an axis for levels 5 to 9 at 1.
    f.first_level = any ? std::min(f.first_level, level) : level;
    f.last_level = any ? std::max(f.last_level, level) : level;
    any = true;
    top = std::max(top, value);
  }
  Frame frame() const {
    Frame out = f;
    const int step = tick_step(std::max(top, 1));
    // Rounds up to a whole number of steps: 730 with step 200 becomes 800. With no data `top` is 0
    // and the result is 1.
    out.top_value = std::max(step, (top + step - 1) / step * step);
    return out;
  }
};

Frame frame_for(const std::vector<CampaignReport>& campaigns) {
  Extent e;
  for (const auto& report : campaigns) {
    for (const auto& row : report.rows) e.take(row.result.level, std::max(row.result.target, row.result.earned));
  }
  return e.frame();
}

std::string polyline(const Frame& f, const CampaignReport& report, bool target, const char* colour) {
  std::ostringstream out;
  out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
  for (const auto& row : report.rows) {
    const int value = target ? row.result.target : row.result.earned;
    out << f.x(row.result.level) << ',' << f.y(value) << ' ';
  }
  out << "\"/>\n";
  return out.str();
}

void axes(std::ostringstream& out, const Frame& f) {
  const double x0 = kLeft, y0 = kHeight - kBottom;
  out << "<line x1=\"" << x0 << "\" y1=\"" << y0 << "\" x2=\"" << kWidth - kRight << "\" y2=\"" << y0
      << "\" stroke=\"black\"/>\n";
  out << "<line x1=\"" << x0 << "\" y1=\"" << y0 << "\" x2=\"" << x0 << "\" y2=\"" << kTop << "\" stroke=\"black\"/>\n";
  const int span = f.last_level - f.first_level;
  // Thins out the labels on long axes: levels 1 to 25 span 24, so 1, 6, 11, 16 and 21 are labelled
  // and the last level is not.
  const int level_step = span > 20 ? 5 : (span > 10 ? 2 : 1);
  for (int level = f.first_level; level <= f.last_level; level += level_step)
    out << "<text x=\"" << f.x(level) << "\" y=\"" << y0 + 18 << "\" text-anchor=\"middle\" font-size=\"12\">" << level
        << "</text>\n";
  const int step = tick_step(f.top_value);
  for (int value = 0; value <= f.top_value; value += step) {
    out << "<text x=\"" << x0 - 8 << "\" y=\"" << f.y(value) + 4 << "\" text-anchor=\"end\" font-size=\"12\">" << value
        << "</text>\n";
    out << "<line x1=\"" << x0 << "\" y1=\"" << f.y(value) << "\" x2=\"" << kWidth - kRight << "\" y2=\"" << f.y(value)
        << "\" stroke=\"#dddddd\"/>\n";
  }
  out << "<text x=\"" << (kLeft + kWidth - kRight) / 2 << "\" y=\"" << kHeight - 15
      << "\" text-anchor=\"middle\" font-size=\"14\">level</text>\n";
  out << "<text x=\"18\" y=\"" << (kTop + kHeight - kBottom) / 2 << "\" text-anchor=\"middle\" font-size=\"14\" "
      << "transform=\"rotate(-90 18 " << (kTop + kHeight - kBottom) / 2 << ")\">coins</text>\n";
}

void legend_entry(std::ostringstream& out, int index, const char* colour, const std::string& label) {
  // Entries are 22 pixels apart, with index 0 for the target, so the callers pass the earnings
  // lines as i + 1.
  const double y = kTop + 10 + 22 * index, x = kWidth - kRight + 15;
  out << "<line x1=\"" << x << "\" y1=\"" << y << "\" x2=\"" << x + 24 << "\" y2=\"" << y << "\" stroke=\"" << colour
      << "\" stroke-width=\"2\"/>\n";
  out << "<text x=\"" << x + 30 << "\" y=\"" << y + 4 << "\" font-size=\"12\">" << label << "</text>\n";
}

void header(std::ostringstream& out, int world, const std::string& title) {
  // Opens the svg element; the caller must close it after the last shape.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out << "<text x=\"" << kWidth / 2 << "\" y=\"28\" text-anchor=\"middle\" font-size=\"18\">World " << world << ": "
      << title << "</text>\n";
}

// The band between the least and the most earned, as one closed shape.
std::string band(const Frame& f, const PaceSummary& pace, const char* colour) {
  std::ostringstream out;
  out << "<polygon fill=\"" << colour << "\" fill-opacity=\"0.2\" stroke=\"none\" points=\"";
  // Left to right along the most earned, then back along the least; going the same way twice would
  // make the outline cross itself. Both passes rely on the map being ordered by level.
  for (const auto& [level, l] : pace.levels) out << f.x(level) << ',' << f.y(l.earned.most) << ' ';
  for (auto it = pace.levels.rbegin(); it != pace.levels.rend(); ++it)
    out << f.x(it->first) << ',' << f.y(it->second.earned.least) << ' ';
  out << "\"/>\n";
  return out.str();
}

std::string mean_line(const Frame& f, const PaceSummary& pace, const char* colour) {
  std::ostringstream out;
  out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
  for (const auto& [level, l] : pace.levels) out << f.x(level) << ',' << f.y(l.earned.mean()) << ' ';
  out << "\"/>\n";
  return out.str();
}

std::string target_line(const Frame& f, const PaceSummary& pace) {
  std::ostringstream out;
  out << "<polyline fill=\"none\" stroke=\"" << kTargetColour << "\" stroke-width=\"2\" points=\"";
  for (const auto& [level, l] : pace.levels) out << f.x(level) << ',' << f.y(l.target) << ' ';
  out << "\"/>\n";
  return out.str();
}

}  // namespace

std::string spread_chart_svg(const CampaignSummary& summary) {
  // Mean and least cannot exceed the most earned, so target and most are enough to fit the chart.
  Extent e;
  for (const auto& pace : summary.paces())
    for (const auto& [level, l] : pace.levels) e.take(level, std::max(l.target, static_cast<int>(l.earned.most)));
  const Frame f = e.frame();
  std::ostringstream out;
  header(out, summary.world(), "coin target and earnings per level over seeds");
  out << "<text x=\"" << kWidth / 2 << "\" y=\"44\" text-anchor=\"middle\" font-size=\"12\">"
      << "lines: mean earned; shaded: least to most earned by any seed</text>\n";
  axes(out, f);
  if (!summary.paces().empty()) {
    // The target is taken from the first pace alone, so its line covers just the levels which that
    // pace has.
    out << target_line(f, summary.paces().front());
    legend_entry(out, 0, kTargetColour, "target");
  }
  for (std::size_t i = 0; i < summary.paces().size(); ++i) {
    const PaceSummary& pace = summary.paces()[i];
    const char* colour = kEarnedColours[i % kEarnedColours.size()];
    out << band(f, pace, colour) << mean_line(f, pace, colour);
    legend_entry(out, static_cast<int>(i) + 1, colour, pace.pace + " (" + std::to_string(pace.campaigns) + " seeds)");
  }
  out << "</svg>\n";
  return out.str();
}

std::string chart_svg(const std::vector<CampaignReport>& campaigns) {
  const Frame f = frame_for(campaigns);
  std::ostringstream out;
  // With no campaigns there is still a chart: world 1 in the title, axes and no lines.
  const int world = campaigns.empty() ? 1 : campaigns.front().world;
  header(out, world, "coin target and earnings per level");
  axes(out, f);
  if (!campaigns.empty()) {
    out << polyline(f, campaigns.front(), true, kTargetColour);
    legend_entry(out, 0, kTargetColour, "target");
  }
  for (std::size_t i = 0; i < campaigns.size(); ++i) {
    const char* colour = kEarnedColours[i % kEarnedColours.size()];
    out << polyline(f, campaigns[i], false, colour);
    legend_entry(out, static_cast<int>(i) + 1, colour, "earned (" + campaigns[i].pace + ")");
  }
  out << "</svg>\n";
  return out.str();
}

}  // namespace game::sim
