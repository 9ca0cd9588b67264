/*
 * Turns SVG path data and basic shapes into polygons of float points. flattenPathData reads one
 * command at a time and passes it to PathBuilder, where curves and arcs are sampled into lineTo
 * calls, so the pen and the current contour advance together. The reading position is shared by
 * the loop and its small readers, which makes the order of their calls the order of the arguments.
 * The ellipse and rounded rectangle are sampled directly, without the builder.
 */
#include "tools/assetc/PathFlattener.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/assetc/NumberList.h"

namespace assetc {
namespace {

constexpr double kPi = std::numbers::pi;

// Thrown by the argument readers inside flattenPathData and caught there, so a bad number deep in
// a command ends in an empty result.
struct BadPathData {};

// Points while flattening stay in double precision; only the finished contour is float.
struct Vec2 {
    double x = 0;
    double y = 0;
};

rt::Point toPoint(Vec2 p) {
    return {float(p.x), float(p.y)};
}

// One segment for two units of length, rounded down and held between 4 and 64: length 5 gives 2,
// raised to 4; length 100 gives 50; length 300 gives 64.
int segmentsFor(double length) {
    return std::clamp(static_cast<int>(length / 2.0), 4, 64);
}

double distance(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// A subpath in progress sits in current_ and reaches contours through closeContour, so that must
// be called once more after the last command.
class PathBuilder {
  public:
    std::vector<Contour> contours;

    Vec2 pen() const { return pen_; }
    void moveTo(Vec2 p) {
        // Stores the subpath before it even without a Z, which is how open subpaths come to count
        // as closed.
        closeContour();
        current_ = {toPoint(p)};
        start_ = pen_ = p;
    }
    void lineTo(Vec2 p) {
        // After close() the contour is empty but the pen stands at the old start, so drawing on
        // without a new M begins a contour there.
        if (current_.empty()) current_.push_back(toPoint(pen_));
        current_.push_back(toPoint(p));
        pen_ = p;
    }
    void cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
        // Copied, because lineTo moves pen_ with each sample while the curve still needs its first
        // point.
        Vec2 p0 = pen_;
        // The control polygon is never shorter than the curve, so the estimate errs towards more
        // segments until the cap.
        int n = segmentsFor(distance(p0, c1) + distance(c1, c2) + distance(c2, p));
        for (int i = 1; i <= n; ++i) {
            // At i == n, t is exactly 1 and the other weights are 0, so the curve ends on p
            // itself.
            double t = double(i) / n, u = 1 - t;
            double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            lineTo({w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p.x,
                    w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p.y});
        }
    }
    void quadTo(Vec2 c, Vec2 p) {
        Vec2 p0 = pen_;
        // Raises the quadratic to the same curve in cubic form: each control lies two thirds of
        // the way from an end to c. With ends 0 and 6 and c at 3, the controls are 2 and 4.
        cubicTo({p0.x + 2.0 / 3 * (c.x - p0.x), p0.y + 2.0 / 3 * (c.y - p0.y)},
                {p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y)}, p);
    }
    // The endpoint arc of SVG, converted to its centre form (SVG 1.1, appendix F.6).
    void arcTo(double rx, double ry, double xAxisDegrees, bool largeArc, bool sweep, Vec2 p) {
        Vec2 p0 = pen_;
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        // A vanishing radius makes the arc a straight line. Leaving here also keeps the divisions
        // below from meeting a zero radius, or a zero den when both ends coincide.
        if (rx < 1e-9 || ry < 1e-9 || distance(p0, p) < 1e-9) {
            lineTo(p);
            return;
        }
        double phi = xAxisDegrees * kPi / 180, cphi = std::cos(phi), sphi = std::sin(phi);
        double dx = (p0.x - p.x) / 2, dy = (p0.y - p.y) / 2;
        // Half the chord, turned into the ellipse's own axes. Seen from the chord's midpoint, p0
        // is (x1, y1) and p is (-x1, -y1).
        double x1 = cphi * dx + sphi * dy, y1 = -sphi * dx + cphi * dy;
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        // Above 1 the ellipse is too small to reach both ends and grows until it just does. Radii
        // of 5 with ends 20 apart give lambda 4 and radii of 10.
        if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After that scaling num is about zero and rounding can make it negative, so it is held at
        // zero before the root. The sign picks one of the two possible centres.
        double k = std::sqrt(std::max(0.0, num / den)) * (largeArc == sweep ? -1 : 1);
        double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
        double cx = cphi * cx1 - sphi * cy1 + (p0.x + p.x) / 2;
        double cy = sphi * cx1 + cphi * cy1 + (p0.y + p.y) / 2;
        double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        // The difference of the two angles may run the wrong way round; sweep decides the
        // direction. A difference of -90 degrees with sweep set becomes 270.
        double sweepAngle = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
        if (sweep && sweepAngle < 0) sweepAngle += 2 * kPi;
        if (!sweep && sweepAngle > 0) sweepAngle -= 2 * kPi;
        int n = segmentsFor(std::fabs(sweepAngle) * std::max(rx, ry));
        for (int i = 1; i <= n; ++i) {
            double a = start + sweepAngle * i / n;
            double ex = rx * std::cos(a), ey = ry * std::sin(a);
            // The last sample is p itself, so rounding in the trigonometry does not shift the pen
            // for relative commands that follow.
            lineTo(i == n ? p : Vec2{cphi * ex - sphi * ey + cx, sphi * ex + cphi * ey + cy});
        }
    }
    void close() {
        closeContour();
        // A relative command after Z counts from the start of the closed subpath.
        pen_ = start_;
    }
    void closeContour() {
        // Fewer than three points enclose no area and are dropped. The clear() also brings the
        // moved-from vector back to a known empty state.
        if (current_.size() >= 3) contours.push_back(std::move(current_));
        current_.clear();
    }

  private:
    Contour current_;
    Vec2 pen_, start_;
};

}  // namespace

std::optional<std::vector<Contour>> flattenPathData(std::string_view d) {
    PathBuilder path;
    size_t pos = 0;
    char command = 0;
    Vec2 lastControl;    // the last curve's second control point, for S and T
    char lastCurve = 0;  // 'C' or 'Q' when the previous segment was that kind of curve
    auto number = [&]() -> double {
        auto v = readNumber(d, pos);
        if (!v) throw BadPathData{};
        return *v;
    };
    // Arc flags are single digits that may stand without a separator: in "0 01 10 10" the flags
    // after the angle are 0 and 1, where a number reader could take "01" as one value.
    auto flag = [&]() -> bool {
        while (pos < d.size() &&
               (std::isspace(static_cast<unsigned char>(d[pos])) || d[pos] == ','))
            ++pos;
        if (pos >= d.size() || (d[pos] != '0' && d[pos] != '1')) throw BadPathData{};
        return d[pos++] == '1';
    };
    try {
        while (true) {
            while (pos < d.size() &&
                   (std::isspace(static_cast<unsigned char>(d[pos])) || d[pos] == ','))
                ++pos;
            if (pos >= d.size()) break;
            // Without a letter the last command stands, so "L1 1 2 2" draws two lines. Data that
            // begins with a number has no command to repeat and is refused.
            if (std::isalpha(static_cast<unsigned char>(d[pos]))) {
                command = d[pos++];
            } else if (command == 0) {
                return std::nullopt;
            }
            bool relative = std::islower(static_cast<unsigned char>(command));
            // Taken before the arguments are read, so each point of a relative curve counts from
            // the pen at the start of the segment.
            Vec2 origin = relative ? path.pen() : Vec2{};
            auto point = [&] {
                double x = number();
                double y = number();
                return Vec2{origin.x + x, origin.y + y};
            };
            char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            char curveKind = 0;
            // S and T mirror the previous curve's control point, when it was a curve of theirs.
            auto reflectedControl = [&](char kind) {
                // Mirrors the control through the pen: pen 10 and control 8 give 12. After another
                // kind of segment the pen itself serves as the control.
                Vec2 pen = path.pen();
                if (lastCurve != kind) return pen;
                return Vec2{2 * pen.x - lastControl.x, 2 * pen.y - lastControl.y};
            };
            switch (upper) {
                case 'M':
                    path.moveTo(point());
                    command = relative ? 'l' : 'L';  // further pairs are lines
                    break;
                case 'L':
                    path.lineTo(point());
                    break;
                case 'H':
                    path.lineTo({origin.x + number(), path.pen().y});
                    break;
                case 'V':
                    path.lineTo({path.pen().x, origin.y + number()});
                    break;
                case 'C': {
                    Vec2 c1 = point(), c2 = point(), p = point();
                    path.cubicTo(c1, c2, p);
                    lastControl = c2, curveKind = 'C';
                    break;
                }
                case 'S': {
                    Vec2 c1 = reflectedControl('C'), c2 = point(), p = point();
                    path.cubicTo(c1, c2, p);
                    lastControl = c2, curveKind = 'C';
                    break;
                }
                case 'Q': {
                    Vec2 c = point(), p = point();
                    path.quadTo(c, p);
                    lastControl = c, curveKind = 'Q';
                    break;
                }
                case 'T': {
                    Vec2 c = reflectedControl('Q');
                    path.quadTo(c, point());
                    // Keeps the quadratic control, not the cubic ones quadTo derives, so a chain
                    // of T commands mirrors the right point each time.
                    lastControl = c, curveKind = 'Q';
                    break;
                }
                case 'A': {
                    double rx = number(), ry = number(), angle = number();
                    bool large = flag(), sweep = flag();
                    path.arcTo(rx, ry, angle, large, sweep, point());
                    break;
                }
                case 'Z':
                    path.close();
                    break;
                default:
                    return std::nullopt;
            }
            // Commands that are not curves leave curveKind at 0, so a line between two curves ends
            // the mirroring.
            lastCurve = curveKind;
        }
    } catch (const BadPathData&) {
        return std::nullopt;
    }
    // Stores a last subpath that had no Z. Data without any command gives an empty list, not
    // nullopt.
    path.closeContour();
    return path.contours;
}

Contour ellipseContour(double cx, double cy, double rx, double ry) {
    Contour out;
    // One point for two units of the larger radius's circumference, between 16 and 128: radius 10
    // gives 31. The first point is not repeated at the end.
    int n = std::clamp(static_cast<int>(2 * kPi * std::max(rx, ry) / 2.0), 16, 128);
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        out.push_back(toPoint({cx + rx * std::cos(a), cy + ry * std::sin(a)}));
    }
    return out;
}

Contour roundedRectContour(double x, double y, double w, double h, double rx, double ry) {
    // Radii stop at half a side, so neighbouring corners meet at most and do not overlap.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0)
        return {toPoint({x, y}), toPoint({x + w, y}), toPoint({x + w, y + h}), toPoint({x, y + h})};
    Contour out;
    // The order is top right, bottom right, bottom left, top left with y pointing down. It must
    // match the angles below, where corner 0 runs from -90 to 0 degrees; the straight sides arise
    // between one corner's last point and the next one's first.
    const Vec2 centres[4] = {
        {x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
    constexpr int kStepsPerCorner = 8;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kStepsPerCorner; ++i) {
            double a = (corner - 1) * kPi / 2 + (kPi / 2) * i / kStepsPerCorner;
            out.push_back(toPoint(
                {centres[corner].x + rx * std::cos(a), centres[corner].y + ry * std::sin(a)}));
        }
    }
    return out;
}

}  // namespace assetc
