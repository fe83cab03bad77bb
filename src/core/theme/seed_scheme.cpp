#include "core/theme/seed_scheme.h"

#include <QHash>

#include <array>
#include <cmath>
#include <mutex>

namespace vantel::theme::seed {

namespace {

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>;

constexpr double kPi = 3.14159265358979323846;

Vec mul(const Mat& m, const Vec& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Mat inverse(const Mat& m)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0], h = m[2][1],
                 i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
             {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
             {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

// sRGB (D65) primaries, linear RGB from XYZ scaled to 0..1.
const Mat kXyzToLinear{{{3.2404542, -1.5371385, -0.4985314}, {-0.9692660, 1.8760108, 0.0415560}, {0.0556434, -0.2040259, 1.0572252}}};
const Mat& linearToXyz()
{
    static const Mat m = inverse(kXyzToLinear);
    return m;
}

// CAT16 chromatic adaptation matrix.
const Mat kM16{{{0.401288, 0.650173, -0.051461}, {-0.250268, 1.204414, 0.045854}, {-0.002079, 0.048952, 0.953127}}};
const Mat& m16Inverse()
{
    static const Mat m = inverse(kM16);
    return m;
}

double linearize(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int delinearize(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return int(std::lround(std::clamp(s, 0.0, 1.0) * 255));
}

// The viewing conditions: D65 white, an adapting luminance of a mid-grey
// (L* 50) under 200 lux / pi, the same grey as background, average surround.
struct Viewing {
    Vec whiteXyz{95.047, 100.0, 108.883};
    double la, yb, f, c, nc, n, z, nbb, ncb, fl, aw;
    Vec dRgb;

    Viewing()
    {
        la = 200.0 / kPi * yFromLstar(50.0) / 100.0;
        yb = yFromLstar(50.0);
        f = 1.0;
        c = 0.69;
        nc = 1.0;
        const Vec rgbW = mul(kM16, whiteXyz);
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-la - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        for (int i = 0; i < 3; ++i)
            dRgb[i] = d * (whiteXyz[1] / rgbW[i]) + 1.0 - d;
        const double k = 1.0 / (5.0 * la + 1.0);
        const double k4 = k * k * k * k;
        fl = 0.2 * k4 * (5.0 * la) + 0.1 * std::pow(1.0 - k4, 2) * std::cbrt(5.0 * la);
        n = yb / whiteXyz[1];
        z = 1.48 + std::sqrt(n);
        nbb = 0.725 / std::pow(n, 0.2);
        ncb = nbb;
        Vec aw3;
        for (int i = 0; i < 3; ++i)
            aw3[i] = adapt(dRgb[i] * rgbW[i]);
        aw = (2.0 * aw3[0] + aw3[1] + aw3[2] / 20.0 - 0.305) * nbb;
    }

    // Post-adaptation non-linear compression of one cone response.
    double adapt(double v) const
    {
        const double p = std::pow(fl * std::abs(v) / 100.0, 0.42);
        return std::copysign(400.0 * p / (p + 27.13), v) + 0.1;
    }
    double unadapt(double v) const
    {
        const double x = v - 0.1;
        const double ax = std::min(std::abs(x), 399.999);
        return std::copysign(100.0 / fl * std::pow(27.13 * ax / (400.0 - ax), 1.0 / 0.42), x);
    }
    double chromaFactor() const { return std::pow(1.64 - std::pow(0.29, n), 0.73); }
};

const Viewing& viewing()
{
    static const Viewing v;
    return v;
}

struct Cam {
    double j, chroma, hue;
};

Cam camFromXyz(const Vec& xyz)
{
    const Viewing& vc = viewing();
    const Vec rgb = mul(kM16, xyz);
    Vec a3;
    for (int i = 0; i < 3; ++i)
        a3[i] = vc.adapt(vc.dRgb[i] * rgb[i]);
    const double a = a3[0] - 12.0 * a3[1] / 11.0 + a3[2] / 11.0;
    const double b = (a3[0] + a3[1] - 2.0 * a3[2]) / 9.0;
    double hue = std::atan2(b, a) * 180.0 / kPi;
    if (hue < 0)
        hue += 360.0;
    const double et = 0.25 * (std::cos(hue * kPi / 180.0 + 2.0) + 3.8);
    const double achromatic = (2.0 * a3[0] + a3[1] + a3[2] / 20.0 - 0.305) * vc.nbb;
    const double j = 100.0 * std::pow(std::max(0.0, achromatic / vc.aw), vc.c * vc.z);
    const double denom = a3[0] + a3[1] + 21.0 / 20.0 * a3[2];
    const double t = denom == 0 ? 0 : (50000.0 / 13.0 * vc.nc * vc.ncb * et * std::hypot(a, b)) / denom;
    const double chroma = std::pow(std::max(0.0, t), 0.9) * std::sqrt(j / 100.0) * vc.chromaFactor();
    return {j, chroma, hue};
}

Vec xyzFromCam(double j, double chroma, double hue)
{
    const Viewing& vc = viewing();
    const double t = j <= 0 ? 0 : std::pow(chroma / (std::sqrt(j / 100.0) * vc.chromaFactor()), 1.0 / 0.9);
    const double hr = hue * kPi / 180.0;
    const double et = 0.25 * (std::cos(hr + 2.0) + 3.8);
    const double achromatic = vc.aw * std::pow(j / 100.0, 1.0 / (vc.c * vc.z));
    const double p2 = achromatic / vc.nbb + 0.305;
    const double p3 = 21.0 / 20.0;
    double a = 0, b = 0;
    if (t > 0) {
        const double p1 = (50000.0 / 13.0) * vc.nc * vc.ncb * et / t;
        const double s = std::sin(hr), c = std::cos(hr);
        if (std::abs(s) >= std::abs(c)) {
            const double p4 = p1 / s;
            b = p2 * (2.0 + p3) * (460.0 / 1403.0)
                / (p4 + (2.0 + p3) * (220.0 / 1403.0) * (c / s) - 27.0 / 1403.0 + p3 * (6300.0 / 1403.0));
            a = b * c / s;
        } else {
            const double p5 = p1 / c;
            a = p2 * (2.0 + p3) * (460.0 / 1403.0)
                / (p5 + (2.0 + p3) * (220.0 / 1403.0) - (27.0 / 1403.0 - p3 * (6300.0 / 1403.0)) * (s / c));
            b = a * s / c;
        }
    }
    const Vec adapted{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0, (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                      (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec rgb;
    for (int i = 0; i < 3; ++i)
        rgb[i] = vc.unadapt(adapted[i]) / vc.dRgb[i];
    return mul(m16Inverse(), rgb);
}

Vec linearFromXyz(const Vec& xyz) { return mul(kXyzToLinear, {xyz[0] / 100.0, xyz[1] / 100.0, xyz[2] / 100.0}); }

bool inGamut(const Vec& lin)
{
    constexpr double eps = 1e-4;
    for (double v : lin)
        if (!(v >= -eps && v <= 1.0 + eps))
            return false;
    return true;
}

QColor fromLinear(const Vec& lin) { return QColor(delinearize(lin[0]), delinearize(lin[1]), delinearize(lin[2])); }

QColor grey(double tone)
{
    const double y = yFromLstar(tone) / 100.0;
    return fromLinear({y, y, y});
}

// The lightness J of the given hue and chroma whose luminance is `y`:
// luminance grows with J, so a bisection finds it.
std::optional<Vec> solve(double hue, double chroma, double y)
{
    double lo = 0.0, hi = 100.0;
    Vec xyz{};
    for (int i = 0; i < 40; ++i) {
        const double j = (lo + hi) / 2.0;
        xyz = xyzFromCam(j, chroma, hue);
        // Very low lightness at a high chroma has no real colour: go up.
        if (!std::isfinite(xyz[1]) || xyz[1] < y)
            lo = j;
        else
            hi = j;
        if (std::abs(xyz[1] - y) < 1e-6)
            break;
    }
    if (!std::isfinite(xyz[1]) || std::abs(xyz[1] - y) > 0.01)
        return std::nullopt;
    const Vec lin = linearFromXyz(xyz);
    if (!inGamut(lin))
        return std::nullopt;
    return lin;
}

}  // namespace

double yFromLstar(double lstar)
{
    const double ft = (lstar + 16.0) / 116.0;
    constexpr double e = 6.0 / 29.0;
    const double y = ft > e ? ft * ft * ft : 3.0 * e * e * (ft - 4.0 / 29.0);
    return 100.0 * y;
}

double lstarFromY(double y)
{
    const double t = y / 100.0;
    constexpr double e = 6.0 / 29.0;
    const double f = t > e * e * e ? std::cbrt(t) : t / (3.0 * e * e) + 4.0 / 29.0;
    return 116.0 * f - 16.0;
}

Hct hctOf(const QColor& c)
{
    const Vec lin{linearize(c.red()), linearize(c.green()), linearize(c.blue())};
    const Vec xyz01 = mul(linearToXyz(), lin);
    const Vec xyz{xyz01[0] * 100.0, xyz01[1] * 100.0, xyz01[2] * 100.0};
    const Cam cam = camFromXyz(xyz);
    return {cam.hue, cam.chroma, lstarFromY(xyz[1])};
}

QColor colorOf(const Hct& hct)
{
    const double tone = std::clamp(hct.tone, 0.0, 100.0);
    if (hct.chroma < 1e-4 || tone < 1e-4 || tone > 99.9999)
        return grey(tone);
    double hue = std::fmod(hct.hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double y = yFromLstar(tone);
    if (auto lin = solve(hue, hct.chroma, y))
        return fromLinear(*lin);
    // Out of gamut: the largest chroma below the one asked for that fits.
    double lo = 0.0, hi = hct.chroma;
    std::optional<Vec> best;
    for (int i = 0; i < 24 && hi - lo > 0.01; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (auto lin = solve(hue, mid, y)) {
            best = lin;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return best ? fromLinear(*best) : grey(tone);
}

ui::ColorScheme schemeFromSeed(const QColor& seedColor, bool dark)
{
    // The scheme depends only on the seed and the brightness; solving the
    // palettes' tones is the costly part, so the last results are kept.
    static std::mutex lock;
    static QHash<quint64, ui::ColorScheme> cache;
    const quint64 key = (quint64(seedColor.rgba()) << 1) | (dark ? 1 : 0);
    {
        std::lock_guard<std::mutex> g(lock);
        if (auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
    }
    const Hct source = hctOf(seedColor);
    const TonalPalette primary(source.hue, 36.0);
    const TonalPalette secondary(source.hue, 16.0);
    const TonalPalette tertiary(std::fmod(source.hue + 60.0, 360.0), 24.0);
    const TonalPalette neutral(source.hue, 6.0);
    const TonalPalette neutralVariant(source.hue, 8.0);
    const TonalPalette error(25.0, 84.0);

    ui::ColorScheme s;
    s.dark = dark;
    auto family = [dark](const TonalPalette& p, QColor& main, QColor& on, QColor& container, QColor& onContainer) {
        main = p.tone(dark ? 80 : 40);
        on = p.tone(dark ? 20 : 100);
        container = p.tone(dark ? 30 : 90);
        onContainer = p.tone(dark ? 90 : 10);
    };
    family(primary, s.primary, s.onPrimary, s.primaryContainer, s.onPrimaryContainer);
    family(secondary, s.secondary, s.onSecondary, s.secondaryContainer, s.onSecondaryContainer);
    family(tertiary, s.tertiary, s.onTertiary, s.tertiaryContainer, s.onTertiaryContainer);
    family(error, s.error, s.onError, s.errorContainer, s.onErrorContainer);
    s.surface = neutral.tone(dark ? 6 : 98);
    s.onSurface = neutral.tone(dark ? 90 : 10);
    s.surfaceContainerLowest = neutral.tone(dark ? 4 : 100);
    s.surfaceContainerLow = neutral.tone(dark ? 10 : 96);
    s.surfaceContainer = neutral.tone(dark ? 12 : 94);
    s.surfaceContainerHigh = neutral.tone(dark ? 17 : 92);
    s.surfaceContainerHighest = neutral.tone(dark ? 22 : 90);
    s.onSurfaceVariant = neutralVariant.tone(dark ? 80 : 30);
    s.outline = neutralVariant.tone(dark ? 60 : 50);
    s.outlineVariant = neutralVariant.tone(dark ? 30 : 80);
    s.shadow = neutral.tone(0);
    s.scrim = neutral.tone(0);
    s.inverseSurface = neutral.tone(dark ? 90 : 20);
    s.onInverseSurface = neutral.tone(dark ? 20 : 95);
    s.inversePrimary = primary.tone(dark ? 40 : 80);
    s.surfaceTint = s.primary;
    s.background = s.surface;
    s.onBackground = s.onSurface;

    std::lock_guard<std::mutex> g(lock);
    if (cache.size() > 64)
        cache.clear();
    cache.insert(key, s);
    return s;
}

}  // namespace vantel::theme::seed
