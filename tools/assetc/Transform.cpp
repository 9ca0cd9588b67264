/*
 * Converts SVG transform text into one matrix, and a matrix into the placement values of a display
 * object. parseTransform() walks the list with a single cursor, has makeTransform() build each
 * step, and multiplies the steps in reading order. One unreadable step rejects the whole list.
 * decompose() works the other way and accepts only matrices that scale, rotation and position can
 * rebuild within a tolerance.
 */
#include "tools/assetc/Transform.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assetc/NumberList.h"

namespace assetc {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

rt::Matrix matrix(double a, double b, double c, double d, double tx, double ty) {
    return {float(a), float(b), float(c), float(d), float(tx), float(ty)};
}

std::optional<rt::Matrix> makeTransform(std::string_view name, const std::vector<double>& v) {
    const size_t n = v.size();
    if (name == "matrix" && n == 6) return matrix(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (name == "translate" && (n == 1 || n == 2))
        return matrix(1, 0, 0, 1, v[0], n == 2 ? v[1] : 0);
    if (name == "scale" && (n == 1 || n == 2))
        return matrix(v[0], 0, 0, n == 2 ? v[1] : v[0], 0, 0);
    if (name == "rotate" && (n == 1 || n == 3)) {
        double c = std::cos(radians(v[0])), s = std::sin(radians(v[0]));
        rt::Matrix r = matrix(c, s, -s, c, 0, 0);
        if (n == 1) return r;
        // The rightmost factor acts first: move the centre to the origin, turn, move back. With
        // rotate(90 10 0) the point (10, 0) therefore stays where it is.
        return matrix(1, 0, 0, 1, v[1], v[2]) * r * matrix(1, 0, 0, 1, -v[1], -v[2]);
    }
    if (name == "skewX" && n == 1) return matrix(1, 0, std::tan(radians(v[0])), 1, 0, 0);
    if (name == "skewY" && n == 1) return matrix(1, std::tan(radians(v[0])), 0, 1, 0, 0);
    return std::nullopt;
}

}  // namespace

std::optional<rt::Matrix> parseTransform(std::string_view text) {
    rt::Matrix result;
    size_t i = 0;
    auto skipSeparators = [&] {
        while (i < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ','))
            ++i;
    };
    for (skipSeparators(); i < text.size(); skipSeparators()) {
        size_t nameStart = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i;
        std::string_view name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        // A step needs a name and an opening bracket; whitespace between them is allowed.
        if (name.empty() || i >= text.size() || text[i] != '(') return std::nullopt;
        size_t close = text.find(')', i);
        if (close == std::string_view::npos) return std::nullopt;
        auto values = parseNumberList(text.substr(i + 1, close - i - 1));
        if (!values) return std::nullopt;
        auto step = makeTransform(name, *values);
        if (!step) return std::nullopt;
        // Appending on the right makes later steps act first on a point: "translate(10 0)
        // scale(2)" takes x = 1 to 2, then to 12.
        result = result * *step;
        i = close + 1;
    }
    return result;
}

bool decompose(const rt::Matrix& m, Placement& out) {
    double sx = std::hypot(m.a, m.b);
    // A first column of zero length has no angle, and dividing by sx below would fail. The result
    // is false here too, with out untouched.
    if (sx < 1e-9) return false;
    double det = m.a * m.d - m.b * m.c;
    // sx is never negative, so a mirror shows up in the sign of sy. For scale(-1 1), det is -1,
    // giving scaleY -1 and a half turn, which rebuilds the same matrix.
    double sy = det / sx;
    double angle = std::atan2(m.b, m.a);
    // Without skew the second column is the first turned by 90 degrees and scaled by sy.
    double expectC = -sy * std::sin(angle), expectD = sy * std::cos(angle);
    // The tolerance grows with the larger scale, as float rounding does: 0.001 up to scale 1, 0.1
    // at scale 100.
    double tolerance = 1e-3 * std::max(1.0, std::max(std::fabs(sx), std::fabs(sy)));
    if (std::fabs(expectC - m.c) > tolerance || std::fabs(expectD - m.d) > tolerance) return false;
    out.x = m.tx;
    out.y = m.ty;
    out.scaleX = sx;
    out.scaleY = sy;
    out.rotation = angle * 180.0 / std::numbers::pi;
    return true;
}

}  // namespace assetc
