/*
 * Each drawing override packs its arguments into a SurfaceCall, tagged with its op and a copy of
 * the attributes in force at that moment, and appends it to one list in call order. Tests read the
 * list back through calls() or callsOf() and empty it with forget(). Text queries answer from
 * replaceable function members instead of fonts, so layout results are repeatable. Size and
 * resolution come from the constructor or resize() and are only reported back.
 */
#pragma once
// A Surface that draws nothing and records every drawing call with the attributes in force, so
// tests can check exact geometry in units.

#include "composer/platform/drawing/surface.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>


namespace cm {

enum class SurfaceOp {
    Clear,
    FillRect,
    FillBar,
    Rectangle,
    RoundedRectangle,
    Ellipse,
    Line,
    WriteText,
    DrawPicture
};

struct SurfaceCall {
    SurfaceOp op;
    std::vector<int> args;  // as handed over: left, top, right, bottom / x1, y1, x2, y2 / x, y ...
    QString text;           // WriteText only
    DrawAttributes attributes;
    std::vector<double> exact;  // FillBar only: the edges as handed over, args truncated
};

class RecordingSurface final : public Surface {
public:
    // Deterministic text metrics, in units, that tests may replace.
    using Measure = std::function<int(const QString& text, const FontSpec& font)>;
    // Twenty units per point per character, truncated toward zero: "abc" at 10 pt measures 3 * 10
    // * 20 = 600.
    static int defaultWidth(const QString& text, const FontSpec& font) {
        return static_cast<int>(text.size() * font.sizePt * 20);
    }
    // Forty units per point, whatever the text: 12 pt gives 480 and 9.5 pt gives 380.
    static int defaultHeight(const QString&, const FontSpec& font) {
        return static_cast<int>(font.sizePt * 40);
    }

    // The one dpi value is reported for both axes; nothing here converts units by it.
    RecordingSurface(int widthUnits, int heightUnits, double dpi = 600)
        : width_(widthUnits), height_(heightUnits), dpi_(dpi) {}

    // Only the reported size changes; calls already recorded stay.
    void resize(int widthUnits, int heightUnits) {
        width_ = widthUnits;
        height_ = heightUnits;
    }

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // Copies of the matching calls, in the order they were recorded.
    std::vector<SurfaceCall> callsOf(SurfaceOp op) const {
        std::vector<SurfaceCall> out;
        for (const auto& call : calls_) {
            if (call.op == op) {
                out.push_back(call);
            }
        }
        return out;
    }
    void forget() { calls_.clear(); }

    // Tests may assign their own functions here; textWidth and textHeight call them with the font
    // from the current attributes.
    Measure measureWidth = defaultWidth;
    Measure measureHeight = defaultHeight;

    void clear() override { record(SurfaceOp::Clear, {}); }
    void fillRect(int left, int top, int right, int bottom) override {
        record(SurfaceOp::FillRect, {left, top, right, bottom});
    }
    void fillBar(double left, double top, double right, double bottom) override {
        // The int arguments are truncated toward zero, so 10.7 is kept as 10 and -0.5 as 0.
        record(SurfaceOp::FillBar, {static_cast<int>(left), static_cast<int>(top),
                                    static_cast<int>(right), static_cast<int>(bottom)});
        // back() is the call that record just appended; every other op leaves exact empty.
        calls_.back().exact = {left, top, right, bottom};
    }
    void rectangle(int left, int top, int right, int bottom) override {
        record(SurfaceOp::Rectangle, {left, top, right, bottom});
    }
    void roundedRectangle(int left, int top, int right, int bottom, int cornerWidth,
                          int cornerHeight) override {
        record(SurfaceOp::RoundedRectangle, {left, top, right, bottom, cornerWidth, cornerHeight});
    }
    void ellipse(int left, int top, int right, int bottom) override {
        record(SurfaceOp::Ellipse, {left, top, right, bottom});
    }
    void line(int x1, int y1, int x2, int y2) override {
        record(SurfaceOp::Line, {x1, y1, x2, y2});
    }
    void writeText(int x, int y, const QString& text) override {
        record(SurfaceOp::WriteText, {x, y}, text);
    }
    int textWidth(const QString& text) override { return measureWidth(text, attributes().font); }
    int textHeight(const QString& text) override { return measureHeight(text, attributes().font); }
    // The ink fills the middle half of the line unless a test says otherwise.
    using MeasureInk = std::function<TextInk(const QString& text, const FontSpec& font)>;
    // Reads measureHeight on each call, so replacing the height also moves the ink: at the default
    // 10 pt the height is 400 and the ink spans 100 to 300.
    MeasureInk measureInk = [this](const QString& text, const FontSpec& font) {
        const int height = measureHeight(text, font);
        return TextInk{height / 4, height * 3 / 4};
    };
    TextInk textInk(const QString& text) override { return measureInk(text, attributes().font); }
    void drawPicture(const QImage& picture, int x, int y, int width, int height) override {
        // The destination rectangle comes first, then the picture's own pixel size; the image
        // itself is not kept.
        record(SurfaceOp::DrawPicture, {x, y, width, height, picture.width(), picture.height()});
    }

    int widthUnits() const override { return width_; }
    int heightUnits() const override { return height_; }
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }

private:
    // text stays empty for every op except WriteText, and exact starts empty.
    void record(SurfaceOp op, std::vector<int> args, const QString& text = {}) {
        calls_.push_back({op, std::move(args), text, attributes(), {}});
    }

    std::vector<SurfaceCall> calls_;
    int width_;
    int height_;
    double dpi_;
};

}  // namespace cm
