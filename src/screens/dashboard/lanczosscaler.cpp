/*
 * Resizes an image in two passes, across and then down, with weights worked out once per output
 * column and row. The first pass writes unrounded values into a plane of output width and input
 * height; the second reads that plane and rounds to bytes. Both passes work on premultiplied
 * colour, and the result is converted back at the end.
 */
#include "lanczosscaler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

double lanczos(double x)
{
    // The formula below divides zero by zero here; 1 is its limit.
    if (x == 0.0)
        return 1.0;
    if (std::abs(x) >= LanczosScaler::LOBES)
        return 0.0;
    const double px = std::numbers::pi * x;
    return LanczosScaler::LOBES * std::sin(px) * std::sin(px / LanczosScaler::LOBES) / (px * px);
}

// For each output position along one axis, the first input index and the normalised
// weights of the inputs it draws from.
struct Taps {
    std::vector<int> first;
    std::vector<std::vector<double>> weights;
};

// Shrinking 100 pixels to 50 gives ratio 2 and support 6. Output 0 is centred at 1.0, so its range
// of -5 to 7 is cut to inputs 0 to 6. Enlarging keeps the support at 3.
Taps tapsFor(int inputLength, int outputLength)
{
    const double ratio = double(inputLength) / outputLength;
    // When shrinking, the kernel is stretched so that every input pixel contributes.
    const double support = LanczosScaler::LOBES * std::max(1.0, ratio);
    const double stretch = std::max(1.0, ratio);
    Taps taps;
    taps.first.resize(outputLength);
    taps.weights.resize(outputLength);
    for (int out = 0; out < outputLength; ++out) {
        const double centre = (out + 0.5) * ratio;
        const int begin = std::max(0, int(std::floor(centre - support)));
        const int end = std::min(inputLength, int(std::ceil(centre + support)));
        std::vector<double> weights;
        double sum = 0.0;
        for (int in = begin; in < end; ++in) {
            const double w = lanczos((in + 0.5 - centre) / stretch);
            weights.push_back(w);
            sum += w;
        }
        // Dividing by the sum makes the weights add up to 1 even where the border cut some off, so
        // flat areas keep their brightness.
        if (sum != 0.0)
            for (double &w : weights)
                w /= sum;
        taps.first[out] = begin;
        taps.weights[out] = std::move(weights);
    }
    return taps;
}

using Plane = std::vector<double>; // premultiplied RGBA, four values per pixel

} // namespace

QImage LanczosScaler::scaled(const QImage &source, QSize size)
{
    // Also keeps tapsFor() from dividing by an output length of zero.
    if (source.isNull() || size.isEmpty())
        return {};
    const QImage input = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int inW = input.width();
    const int inH = input.height();
    const int outW = size.width();
    const int outH = size.height();

    const Taps across = tapsFor(inW, outW);
    // Doubles keep values below 0 or above 255 from the first pass, so clamping happens once,
    // after both.
    Plane rows(std::size_t(outW) * inH * 4, 0.0);
    for (int y = 0; y < inH; ++y) {
        const uchar *line = input.constScanLine(y);
        for (int x = 0; x < outW; ++x) {
            double *target = &rows[(std::size_t(y) * outW + x) * 4];
            const auto &weights = across.weights[x];
            for (std::size_t k = 0; k < weights.size(); ++k) {
                const uchar *pixel = line + qsizetype(across.first[x] + int(k)) * 4;
                for (int c = 0; c < 4; ++c)
                    target[c] += weights[k] * pixel[c];
            }
        }
    }

    const Taps down = tapsFor(inH, outH);
    QImage output(outW, outH, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < outH; ++y) {
        uchar *line = output.scanLine(y);
        const auto &weights = down.weights[y];
        for (int x = 0; x < outW; ++x) {
            double value[4] = { 0, 0, 0, 0 };
            for (std::size_t k = 0; k < weights.size(); ++k) {
                const double *pixel = &rows[(std::size_t(down.first[y] + int(k)) * outW + x) * 4];
                for (int c = 0; c < 4; ++c)
                    value[c] += weights[k] * pixel[c];
            }
            // Ringing can overshoot; a premultiplied colour never exceeds its alpha.
            const double alpha = std::clamp(value[3], 0.0, 255.0);
            for (int c = 0; c < 3; ++c)
                line[x * 4 + c] = uchar(std::lround(std::clamp(value[c], 0.0, alpha)));
            line[x * 4 + 3] = uchar(std::lround(alpha));
        }
    }
    return output.convertToFormat(QImage::Format_RGBA8888);
}
